// The message box's rules: button sets, the geometry grown to fit the
// text, button places, icon cells, the background strip's bands and the
// modal loop's filter, by tables.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "skin/msgbox/msgbox_layout.h"

namespace {

TEST(MsgBoxButtonSet, CaptionsAndCodesFromTheRightmostButton) {
  struct Case {
    int buttons;
    std::vector<std::string> captions;
    std::vector<int> codes;
  };
  const Case cases[] = {
      {UIMB_OK, {"确认"}, {0}},
      {UIMB_OKCANCEL, {"取消", "确认"}, {1, 0}},
      {UIMB_ABORTRETRYIGNORE, {"忽略", "重试", "放弃"}, {4, 3, 2}},
      {UIMB_YESNOCANCEL, {"取消", "否(&N)", "是(&Y)"}, {1, 6, 5}},
      {UIMB_YESNO, {"否(&N)", "是(&Y)"}, {6, 5}},
      {UIMB_RETRYCANCEL, {"取消", "重试"}, {1, 3}},
      {-1, {}, {}},
      {6, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.buttons);
    const std::vector<MsgBoxButtonEntry> set = MsgBoxButtonSet(c.buttons);
    ASSERT_EQ(set.size(), c.captions.size());
    for (std::size_t i = 0; i < set.size(); ++i) {
      EXPECT_EQ(set[i].caption, c.captions[i]);
      EXPECT_EQ(set[i].code, c.codes[i]);
      EXPECT_EQ(MsgBoxButtonCode(c.buttons, static_cast<int>(i) + 1), c.codes[i]);
    }
    EXPECT_EQ(MsgBoxButtonCode(c.buttons, 0), std::nullopt);
    EXPECT_EQ(MsgBoxButtonCode(c.buttons, static_cast<int>(set.size()) + 1), std::nullopt);
  }
}

TEST(MsgBoxGeometry, GrowsToFitTheTextAndIsCentredAgain) {
  const RectF workArea{0, 0, 1280, 770};
  struct Case {
    const char* name;
    RectF reference;
    bool icon;
    float textWidth, textHeight;
    RectF box, text;
  };
  const Case cases[] = {
      {"plain one line", workArea, false, 120, 12, {480, 310, 320, 150}, {30, 47, 260, 50}},
      {"with an icon", workArea, true, 120, 12, {480, 310, 320, 150}, {85, 47, 200, 50}},
      {"text exactly as wide as its area", workArea, false, 260, 12, {480, 310, 320, 150}, {30, 47, 260, 50}},
      {"long text", workArea, false, 400, 12, {410, 310, 460, 150}, {30, 47, 410, 50}},
      {"long text with an icon", workArea, true, 400, 12, {380, 310, 520, 150}, {85, 47, 410, 50}},
      {"tall text", workArea, false, 200, 90, {480, 290, 320, 190}, {30, 43, 260, 95}},
      {"long and tall", workArea, true, 300.5f, 60.25f, {429.75f, 304.875f, 420.5f, 160.25f},
       {85, 43, 310.5f, 65.25f}},
      {"30 high: not moved down", workArea, false, 100, 30, {480, 310, 320, 150}, {30, 43, 260, 50}},
      {"just under 30: moved down", workArea, false, 100, 29.9f, {480, 310, 320, 150}, {30, 47, 260, 50}},
      {"centred in a shifted reference", RectF{100, 40, 600, 400}, false, 10, 12, {240, 165, 320, 150},
       {30, 47, 260, 50}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const MsgBoxGeometry g = LayOutMsgBox(c.reference, c.icon, c.textWidth, c.textHeight);
    EXPECT_EQ(g.box, c.box) << g.box.x << "," << g.box.y << " " << g.box.width << "x" << g.box.height;
    EXPECT_EQ(g.text, c.text) << g.text.x << "," << g.text.y << " " << g.text.width << "x" << g.text.height;
  }
}

TEST(MsgBoxGeometry, ButtonsKeepTheirDistanceFromTheRightAndBottomEdges) {
  EXPECT_EQ(MsgBoxButtonRect(1, 320, 150), (RectF{235, 114, 70, 24}));
  EXPECT_EQ(MsgBoxButtonRect(2, 320, 150), (RectF{160, 114, 70, 24}));
  EXPECT_EQ(MsgBoxButtonRect(3, 320, 150), (RectF{85, 114, 70, 24}));
  EXPECT_EQ(MsgBoxButtonRect(1, 460, 200), (RectF{375, 164, 70, 24}));
}

TEST(MsgBoxIcon, CellsOfTheIconStrip) {
  const std::pair<int, int> cases[] = {{16, 0}, {48, 40}, {32, 80}, {64, 120}, {128, 160}, {1, 0}, {200, 0}};
  for (const auto& c : cases) EXPECT_EQ(MsgBoxIconCellLeft(c.first), c.second) << c.first;
  EXPECT_EQ(kMsgBoxIconPlace, (RectF{30, 40, 40, 40}));
}

TEST(MsgBoxBackground, ThreeBandsWithTheMiddleOneUpsideDown) {
  const std::vector<StripBand> bands = MsgBoxStripBands(320, 150);
  ASSERT_EQ(bands.size(), 3u);
  EXPECT_EQ(bands[0].source, (RectF{0, 0, 1, 96}));
  EXPECT_EQ(bands[0].destination, (RectF{7, 7, 306, 96}));
  EXPECT_FALSE(bands[0].flipped);
  // The 21 rows above row 97 (76 to 96), upside down.
  EXPECT_EQ(bands[1].source, (RectF{0, 76, 1, 21}));
  EXPECT_EQ(bands[1].destination, (RectF{7, 103, 306, 5}));
  EXPECT_TRUE(bands[1].flipped);
  EXPECT_EQ(bands[2].source, (RectF{0, 129, 1, 31}));
  EXPECT_EQ(bands[2].destination, (RectF{7, 108, 306, 35}));
  EXPECT_FALSE(bands[2].flipped);
}

// A column whose row k is the grey level k at full alpha: a stretched row
// names the source rows it was mixed from.
std::vector<std::uint32_t> NumberedColumn(int rows) {
  std::vector<std::uint32_t> column;
  for (std::uint32_t k = 0; k < static_cast<std::uint32_t>(rows); ++k) column.push_back(0xFF000000u | k << 16 | k << 8 | k);
  return column;
}

std::vector<int> Levels(const std::vector<std::uint32_t>& rows) {
  std::vector<int> levels;
  for (const std::uint32_t row : rows) levels.push_back(static_cast<int>(row & 0xFF));
  return levels;
}

TEST(StripBandRows, EveryDestinationRowFromTheBandsOwnSourceRows) {
  struct Case {
    const char* name;
    StripBand band;
    std::vector<int> levels;  // of each destination row, top first
  };
  const Case cases[] = {
      {"one for one", {RectF{0, 3, 1, 4}, RectF{7, 7, 50, 4}, false}, {3, 4, 5, 6}},
      {"one for one, upside down", {RectF{0, 3, 1, 4}, RectF{7, 7, 50, 4}, true}, {6, 5, 4, 3}},
      // Each source row over two rows: the rows between two centres mix them
      // (4 and 5 a quarter of the way, 3/4 of the way); the first and last
      // rows hold the end rows.
      {"twice as tall", {RectF{0, 4, 1, 3}, RectF{7, 103, 50, 6}, false}, {4, 4, 5, 5, 6, 6}},
      {"twice as tall, upside down", {RectF{0, 4, 1, 3}, RectF{7, 103, 50, 6}, true}, {6, 6, 5, 5, 4, 4}},
      {"between centres", {RectF{0, 0, 1, 2}, RectF{7, 0, 50, 4}, false}, {0, 0, 1, 1}},
      {"half as tall", {RectF{0, 10, 1, 4}, RectF{7, 0, 50, 2}, false}, {11, 13}},
      {"no whole row", {RectF{0, 0, 1, 4}, RectF{7, 0, 50, 0.5f}, false}, {}},
      {"source beyond the column", {RectF{0, 150, 1, 20}, RectF{7, 0, 50, 20}, false}, {}},
  };
  const std::vector<std::uint32_t> column = NumberedColumn(160);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<std::uint32_t> rows = StripBandRows(c.band, column);
    EXPECT_EQ(c.levels, Levels(rows));
    for (const std::uint32_t row : rows) EXPECT_EQ(0xFFu, row >> 24);
  }
}

TEST(StripBandRows, MixesThePremultipliedChannelsEachOnItsOwn) {
  // Two source rows over four destination rows: the middle two lie a
  // quarter of the way from one centre to the other, the outer two hold.
  const std::vector<std::uint32_t> column = {0x80402010, 0x00000000};
  const StripBand band{RectF{0, 0, 1, 2}, RectF{7, 0, 10, 4}, false};
  EXPECT_EQ((std::vector<std::uint32_t>{0x80402010, 0x6030180C, 0x20100804, 0x00000000}),
            StripBandRows(band, column));
}

// The message box's three bands: at any height, a row of the strip for every
// row of the box from the top band's first to the bottom band's last, with
// no row between them left out.
TEST(StripBandRows, TheBoxsBandsCoverEveryRowBetweenThemAtAnyHeight) {
  const std::vector<std::uint32_t> column = NumberedColumn(160);
  for (int height = 150; height <= 800; ++height) {
    SCOPED_TRACE(height);
    int next = 7;  // the first row not yet covered
    for (const StripBand& band : MsgBoxStripBands(320, static_cast<float>(height))) {
      ASSERT_EQ(next, static_cast<int>(band.destination.y));
      next += static_cast<int>(StripBandRows(band, column).size());
    }
    EXPECT_EQ(height - 7, next);
  }
}

TEST(MsgBoxLoop, DropsOnlyKeyboardAndMouseInputForOtherWindows) {
  struct Case {
    std::uint32_t message;
    bool dropped;
  };
  const Case cases[] = {
      {0x00FE, false},  // just below WM_INPUT
      {0x00FF, true},   // WM_INPUT
      {0x0100, true},   // WM_KEYDOWN
      {0x0102, true},   // WM_CHAR
      {0x0104, true},   // WM_SYSKEYDOWN
      {0x0107, true},   // WM_SYSDEADCHAR
      {0x0108, false},
      {0x0113, false},  // WM_TIMER
      {0x0312, false},  // WM_HOTKEY
      {0x000F, false},  // WM_PAINT
      {0x01FF, false},
      {0x0200, true},   // WM_MOUSEMOVE
      {0x0201, true},   // WM_LBUTTONDOWN
      {0x020A, true},   // WM_MOUSEWHEEL
      {0x020D, true},   // WM_XBUTTONDBLCLK
      {0x020E, false},  // WM_MOUSEHWHEEL
      {0x02A3, false},  // WM_MOUSELEAVE
      {0x8075, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MsgBoxLoopDrops(c.message, false), c.dropped) << std::hex << c.message;
    EXPECT_FALSE(MsgBoxLoopDrops(c.message, true)) << "the box's own input goes on: " << std::hex << c.message;
  }
}

}  // namespace
