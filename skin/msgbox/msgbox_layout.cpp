/*
 * Turns the message box's rules into plain lookups and float arithmetic with no window calls.
 * Button captions and codes come from one switch on the set, and a button's code is read back from
 * that same list by its 1-based index. LayOutMsgBox centres a fixed box in a reference rectangle
 * and only ever grows it. The strip's bands are sampled row by row from a premultiplied column,
 * mixing neighbouring source rows byte by byte.
 */
#include "skin/msgbox/msgbox_layout.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kBoxWidth = 320;
constexpr float kBoxHeight = 150;
constexpr float kTextTop = 43;
constexpr float kTextLeft = 30;
constexpr float kTextLeftWithIcon = 85;
constexpr float kTextMarginsAcross = 60;
constexpr float kTextMarginsAcrossWithIcon = 120;
constexpr float kTextMarginsDown = 100;
// A text grown past its area gets this much room beyond its measure.
constexpr float kGrownTextExtraWidth = 10;
constexpr float kGrownTextExtraHeight = 5;
// One line of text is moved down this much.
constexpr float kShortTextHeight = 30;
constexpr float kShortTextDrop = 4;
// The short-text test needs the text to be under 30 by more than this, so a measured height of
// exactly 30 keeps the text at its usual top.
constexpr double kEpsilon = 1e-7;

// For example, start 0, extent 1920 and size 320 give 800.
float Centred(float start, float extent, float size) { return start + (extent - size) / 2; }

// Each of the four bytes of two colours mixed, `share` of the way to `to`.
std::uint32_t MixColours(std::uint32_t from, std::uint32_t to, double share) {
  std::uint32_t mixed = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    const double a = (from >> shift) & 0xFF;
    const double b = (to >> shift) & 0xFF;
    // For share in 0..1 each byte stays within 0..255; lround rounds halves up here, so 0x10 and
    // 0x11 at share 0.5 give 0x11.
    mixed |= static_cast<std::uint32_t>(std::lround(a + (b - a) * share)) << shift;
  }
  return mixed;
}

// Message ranges of WM_INPUT and the keyboard (0x00FF-0x0107) and of the
// mouse (0x0200-0x020D).
constexpr std::uint32_t kKeyboardFirst = 0x00FF;
constexpr std::uint32_t kKeyboardLast = 0x0107;
constexpr std::uint32_t kMouseFirst = 0x0200;
constexpr std::uint32_t kMouseLast = 0x020D;

}  // namespace

// Listed with button 1, the rightmost, first; an unknown set yields no buttons.
std::vector<MsgBoxButtonEntry> MsgBoxButtonSet(int buttons) {
  switch (buttons) {
    case UIMB_OK:
      return {{"确认", UIMB_IDOK}};
    case UIMB_OKCANCEL:
      return {{"取消", UIMB_IDCANCEL}, {"确认", UIMB_IDOK}};
    case UIMB_ABORTRETRYIGNORE:
      return {{"忽略", UIMB_IDIGNORE}, {"重试", UIMB_IDRETRY}, {"放弃", UIMB_IDABORT}};
    case UIMB_YESNOCANCEL:
      return {{"取消", UIMB_IDCANCEL}, {"否(&N)", UIMB_IDNO}, {"是(&Y)", UIMB_IDYES}};
    case UIMB_YESNO:
      return {{"否(&N)", UIMB_IDNO}, {"是(&Y)", UIMB_IDYES}};
    case UIMB_RETRYCANCEL:
      return {{"取消", UIMB_IDCANCEL}, {"重试", UIMB_IDRETRY}};
    default:
      return {};
  }
}

std::optional<int> MsgBoxButtonCode(int buttons, int index) {
  const std::vector<MsgBoxButtonEntry> set = MsgBoxButtonSet(buttons);
  // For UIMB_YESNO, index 3 or 0 yields no code.
  if (index < 1 || static_cast<std::size_t>(index) > set.size()) return std::nullopt;
  return set[static_cast<std::size_t>(index - 1)].code;
}

MsgBoxGeometry LayOutMsgBox(const RectF& reference, bool withIcon, float textWidth, float textHeight) {
  MsgBoxGeometry g;
  g.box = RectF{Centred(reference.x, reference.width, kBoxWidth), Centred(reference.y, reference.height, kBoxHeight),
                kBoxWidth, kBoxHeight};
  const float across = withIcon ? kTextMarginsAcrossWithIcon : kTextMarginsAcross;
  g.text = RectF{withIcon ? kTextLeftWithIcon : kTextLeft, kTextTop, kBoxWidth - across, kBoxHeight - kTextMarginsDown};

  // Width 300 without an icon exceeds the 260 area: the box becomes 360 wide and the text area
  // 310.
  if (textWidth > g.text.width) {
    g.box.width = textWidth + across;
    g.box.x = Centred(reference.x, reference.width, g.box.width);
    g.text.width = textWidth + kGrownTextExtraWidth;
  }
  if (textHeight > g.text.height) {
    g.box.height = textHeight + kTextMarginsDown;
    g.box.y = Centred(reference.y, reference.height, g.box.height);
    g.text.height = textHeight + kGrownTextExtraHeight;
  }
  // A text 16 high moves its top from 43 to 47.
  if (kShortTextHeight - textHeight > kEpsilon) g.text.y += kShortTextDrop;
  return g;
}

RectF MsgBoxButtonRect(int index, float boxWidth, float boxHeight) {
  // In a 320 x 150 box, button 1 sits at (235, 114) and button 2 at (160, 114).
  return RectF{boxWidth - 75.0f * index - 10, boxHeight - 36, kMsgBoxButtonWidth, kMsgBoxButtonHeight};
}

int MsgBoxIconCellLeft(int iconType) {
  switch (iconType) {
    case 48:
      return 40;
    case 32:
      return 80;
    case 64:
      return 120;
    case 128:
      return 160;
    default:  // 16, and every value without a cell of its own
      return 0;
  }
}

std::vector<StripBand> MsgBoxStripBands(float width, float height) {
  // Seven pixels are kept clear on each side.
  const float across = width - 14;
  return {
      {RectF{0, 0, 1, 96}, RectF{7, 7, across, 96}, false},
      {RectF{0, 76, 1, 21}, RectF{7, 103, across, height - 145}, true},
      {RectF{0, 129, 1, 31}, RectF{7, height - 42, across, 35}, false},
  };
}

bool MsgBoxLoopDrops(std::uint32_t message, bool forTheBox) {
  // Input meant for the box itself always goes through.
  if (forTheBox) return false;
  return (message >= kKeyboardFirst && message <= kKeyboardLast) || (message >= kMouseFirst && message <= kMouseLast);
}

std::vector<std::uint32_t> StripBandRows(const StripBand& band, const std::vector<std::uint32_t>& column) {
  const int rows = static_cast<int>(band.destination.height);
  const int first = static_cast<int>(band.source.y);
  const int count = static_cast<int>(band.source.height);
  std::vector<std::uint32_t> colours;
  // An empty result makes PaintBand paint nothing for this band.
  if (rows <= 0 || count <= 0 || first < 0 || static_cast<std::size_t>(first + count) > column.size()) return colours;
  colours.reserve(static_cast<std::size_t>(rows));
  const double sourceRowsPerRow = static_cast<double>(count) / rows;
  for (int row = 0; row < rows; ++row) {
    const int along = band.flipped ? rows - 1 - row : row;
    // The row's centre among the source rows' centres (source row k's
    // centre at k).
    const double at = std::clamp((along + 0.5) * sourceRowsPerRow - 0.5, 0.0, static_cast<double>(count - 1));
    const int below = static_cast<int>(at);
    // Capped so that at == count - 1 mixes the last row with itself.
    const int above = std::min(below + 1, count - 1);
    colours.push_back(MixColours(column[static_cast<std::size_t>(first + below)],
                                 column[static_cast<std::size_t>(first + above)], at - below));
  }
  return colours;
}
