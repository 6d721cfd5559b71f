// Each control drawn in each of its states, read back pixel by pixel, and
// its pointer events. The pictures are solid colours made in the test, so
// a state's picture is recognised by its colour.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "controls/controls.h"
#include "controls/state_pictures.h"
#include "runtime/gdiplus_startup.h"
#include "tests/controls/control_fixtures.h"
#include "tests/support/closure_witness.h"

namespace {

// State colours, one per picture, easy to tell apart.
const ARGB kStateColours[] = {0xFFC03030, 0xFF30A040, 0xFF3050C0, 0xFF909090, 0xFFB08020, 0xFF8030A0,
                              0xFF20A0A0, 0xFFA0A020};

std::vector<Bytes> StatePictures(int count, int width, int height) {
  std::vector<Bytes> pictures;
  for (int i = 0; i < count; ++i) pictures.push_back(SolidPicture(width, height, kStateColours[i]));
  return pictures;
}

// ---------------------------------------------------------------- push button

class PushButtonTest : public ::testing::Test {
 protected:
  TestParent parent{400, 300};
  PushButton button{parent.Handle(), ControlRect{252, 163, 124, 29}, "使用说明", StatePictures(4, 104, 36)};
  int clicks = 0;

  void SetUp() override {
    ASSERT_NE(nullptr, button.Handle());
    button.OnClick([this] { ++clicks; });
  }
};

TEST_F(PushButtonTest, EachStateShowsItsPictureUnderACentredCaption) {
  const struct {
    const char* name;
    std::function<void(HWND)> enter;
    int picture;
  } states[] = {
      {"normal", [](HWND) {}, kButtonNormal},
      {"hot", [](HWND b) { SendPointer(b, WM_MOUSEMOVE, 60, 14); }, kButtonHot},
      {"pressed", [](HWND b) { SendPointer(b, WM_LBUTTONDOWN, 60, 14); }, kButtonPressed},
      {"pressed, pointer moved off", [](HWND b) { SendPointer(b, WM_MOUSEMOVE, 300, 14); }, kButtonNormal},
      {"released", [](HWND b) { SendPointer(b, WM_LBUTTONUP, 300, 14); }, kButtonNormal},
      {"disabled", [](HWND b) { EnableWindow(b, FALSE); }, kButtonDisabled},
  };
  for (const auto& state : states) {
    SCOPED_TRACE(state.name);
    state.enter(button.Handle());
    EXPECT_EQ(state.picture, button.ShownPicture());
    const Rendering r(button);
    const std::uint32_t colour = Rgb(kStateColours[state.picture]);
    // Corners, edges and the middle's free parts all show the picture.
    const int points[][2] = {{1, 1}, {122, 27}, {4, 14}, {120, 14}, {62, 2}, {62, 27}};
    for (const auto& p : points) EXPECT_TRUE(Near(colour, r.At(p[0], p[1]))) << p[0] << "," << p[1];
    // The caption: pixels unlike the picture in the middle third only.
    auto caption = [colour](std::uint32_t c) { return !Near(c, colour, 40); };
    EXPECT_GT(r.Count(41, 6, 83, 23, caption), 20);
    EXPECT_EQ(0, r.Count(0, 0, 30, 29, caption));
    EXPECT_EQ(0, r.Count(94, 0, 124, 29, caption));
  }
}

TEST_F(PushButtonTest, RaisesEventZeroOnlyForAReleaseOverIt) {
  const struct {
    const char* name;
    int downX, downY, upX, upY;
    int clicks;
  } cases[] = {
      {"down and up inside", 10, 10, 100, 20, 1},
      {"up outside to the right", 10, 10, 124, 10, 0},
      {"up above", 10, 10, 10, -1, 0},
      {"up far away", 10, 10, -500, 400, 0},
      {"up on the last pixel", 0, 0, 123, 28, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    clicks = 0;
    SendPointer(button.Handle(), WM_LBUTTONDOWN, c.downX, c.downY);
    EXPECT_EQ(button.Handle(), GetCapture());
    SendPointer(button.Handle(), WM_LBUTTONUP, c.upX, c.upY);
    EXPECT_EQ(nullptr, GetCapture());
    EXPECT_EQ(c.clicks, clicks);
  }
  // A release that no press on the button began.
  clicks = 0;
  SendPointer(button.Handle(), WM_LBUTTONUP, 50, 10);
  EXPECT_EQ(0, clicks);
}

// ------------------------------------------------------------------ check box

class CheckBoxTest : public ::testing::Test {
 protected:
  TestParent parent{400, 300};
  CheckBox box{parent.Handle(), ControlRect{15, 193, 95, 23}, "关闭背景音乐", StatePictures(6, 15, 15)};
  std::vector<bool> seenAtEvent;

  void SetUp() override {
    ASSERT_NE(nullptr, box.Handle());
    box.OnClick([this] { seenAtEvent.push_back(box.Checked()); });
  }
};

TEST_F(CheckBoxTest, SixStatesSixPicturesAndTheCaptionBeside) {
  EXPECT_EQ((ControlRect{0, 4, 15, 15}), CheckBox::BoxPlace(23));
  const struct {
    const char* name;
    bool checked;
    std::function<void(HWND)> enter;
    int picture;
  } states[] = {
      {"unchecked", false, [](HWND) {}, kBoxUnchecked},
      {"unchecked hot", false, [](HWND b) { SendPointer(b, WM_MOUSEMOVE, 5, 5); }, kBoxUncheckedHot},
      {"unchecked pressed", false, [](HWND b) { SendPointer(b, WM_LBUTTONDOWN, 5, 5); }, kBoxUncheckedPressed},
      {"checked pressed", true, [](HWND) {}, kBoxCheckedPressed},
      {"checked hot", true, [](HWND) { ReleaseCapture(); }, kBoxCheckedHot},
      {"checked", true, [](HWND b) { SendMessageA(b, WM_MOUSELEAVE, 0, 0); }, kBoxChecked},
  };
  for (const auto& state : states) {
    SCOPED_TRACE(state.name);
    box.SetChecked(state.checked);
    state.enter(box.Handle());
    EXPECT_EQ(state.picture, box.ShownPicture());
    const Rendering r(box);
    const std::uint32_t colour = Rgb(kStateColours[state.picture]);
    for (const auto& p : {std::make_pair(0, 4), std::make_pair(7, 11), std::make_pair(14, 18)})
      EXPECT_TRUE(Near(colour, r.At(p.first, p.second))) << p.first << "," << p.second;
    // Above and below the box, and in the gap, the parent shows through.
    EXPECT_TRUE(Near(Rgb(kParentColour), r.At(7, 1)));
    EXPECT_TRUE(Near(Rgb(kParentColour), r.At(7, 21)));
    EXPECT_TRUE(Near(Rgb(kParentColour), r.At(17, 11)));
    // The caption's dark pixels, right of the gap.
    EXPECT_GT(r.Count(19, 2, 95, 21, Dark), 20);
    EXPECT_EQ(0, r.Count(15, 0, 18, 23, Dark));  // the gap stays clear
  }
}

TEST_F(CheckBoxTest, AClickFlipsTheStateThenRaisesEventZero) {
  const struct {
    const char* name;
    int upX, upY;
    bool checkedAfter;
    std::vector<bool> events;  // the state each event saw, so far
  } clicks[] = {
      {"click on the box", 7, 11, true, {true}},
      {"click on the caption", 60, 11, false, {true, false}},
      {"release outside", 60, 40, false, {true, false}},
      {"click again", 94, 22, true, {true, false, true}},
  };
  for (const auto& c : clicks) {
    SCOPED_TRACE(c.name);
    SendPointer(box.Handle(), WM_LBUTTONDOWN, 7, 11);
    SendPointer(box.Handle(), WM_LBUTTONUP, c.upX, c.upY);
    EXPECT_EQ(c.checkedAfter, box.Checked());
    EXPECT_EQ(c.events, seenAtEvent);
  }
}

// ------------------------------------- a click handler that deletes its control

// A program may delete the very control whose click it handles (a button
// that closes the panel it stands on). The control then touches nothing of
// itself after the handler, and the handler runs to its end on a closure
// that lives.
TEST(ClickableControl, AClickHandlerMayDeleteItsOwnControl) {
  using Make = std::function<std::unique_ptr<ClickableControl>(HWND parent)>;
  const struct {
    const char* name;
    Make make;
  } controls[] = {
      {"push button",
       [](HWND parent) {
         return std::make_unique<PushButton>(parent, ControlRect{10, 10, 124, 29}, "使用说明", StatePictures(4, 104, 36));
       }},
      {"check box",
       [](HWND parent) {
         return std::make_unique<CheckBox>(parent, ControlRect{10, 10, 95, 23}, "关闭背景音乐", StatePictures(6, 15, 15));
       }},
  };
  TestParent parent(400, 300);
  for (const auto& c : controls) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<ClickableControl> control = c.make(parent.Handle());
    ASSERT_NE(nullptr, control->Handle());
    const HWND window = control->Handle();
    HandlerOutcome outcome;
    control->OnClick(HandlerThatEnds([&control] { control.reset(); }, outcome));
    SendPointer(window, WM_LBUTTONDOWN, 5, 5);
    SendPointer(window, WM_LBUTTONUP, 5, 5);
    EXPECT_TRUE(outcome.ran);
    EXPECT_TRUE(outcome.closureLived);
    EXPECT_EQ(nullptr, control);
    EXPECT_FALSE(IsWindow(window));
    EXPECT_EQ(nullptr, GetCapture());
  }
}

// ------------------------------------------------------ group box and text box

TEST(GroupBox, CardHeaderIconTitleAndWhatIsPlacedInIt) {
  TestParent parent(400, 300);
  const ARGB iconColour = 0xFFE02020;
  GroupBox group(parent.Handle(), ControlRect{6, 29, 379, 194}, "秒杀说明：", SolidPicture(48, 48, iconColour));
  ASSERT_NE(nullptr, group.Handle());
  const Rendering r(group);
  const std::uint32_t body = Blend(Rgb(kParentColour), 0x73FFFFFF);
  const std::uint32_t header = Blend(body, 0x66FFFFFF);
  EXPECT_TRUE(Near(body, r.At(190, 150), 4));
  EXPECT_TRUE(Near(header, r.At(300, 11), 4));
  EXPECT_GT(Brightness(r.At(300, 11)), Brightness(r.At(190, 150)));
  // The 48 x 48 icon shrunk to 16 x 16 at the left of the header.
  EXPECT_EQ((ControlRect{6, 3, 16, 16}), GroupBox::IconPlace());
  EXPECT_TRUE(Near(Rgb(iconColour), r.At(14, 11)));
  EXPECT_TRUE(Near(Rgb(iconColour), r.At(7, 4), 12));
  EXPECT_TRUE(Near(header, r.At(24, 11), 4));
  // The title: dark pixels right of the icon, none below the header.
  EXPECT_GT(r.Count(26, 2, 120, 21, Dark), 20);
  EXPECT_EQ(0, r.Count(0, 24, 379, 194, Dark));

  // A text box placed in the group box stands on the group box's card.
  TextBox text(group.Handle(), ControlRect{9, 34, 360, 91}, "");
  const Rendering inside(text);
  EXPECT_TRUE(Near(body, inside.At(0, 0), 6));  // outside the rounded corner
  EXPECT_TRUE(Near(Blend(body, 0xE6FFFFFF), inside.At(180, 45), 4));
}

TEST(TextBox, WrapsAtTheWidthAndBreaksAtEveryKindOfLineEnd) {
  TestParent parent(400, 300);
  // Lowest row holding text, for a text in a box of 200 x 120.
  auto lowestInk = [&](const std::string& s) {
    TextBox box(parent.Handle(), ControlRect{0, 0, 200, 120}, s);
    const Rendering r(box);
    int lowest = -1;
    for (int y = 0; y < r.Height(); ++y)
      if (r.Count(6, y, 194, y + 1, Dark) > 0) lowest = y;
    return lowest;
  };
  const int one = lowestInk("第一行");
  ASSERT_GT(one, 5);
  const int crlf = lowestInk("第一行\r\n第二行\r\n第三行");
  EXPECT_EQ(crlf, lowestInk("第一行\n第二行\r第三行"));
  EXPECT_GT(crlf, one + 20);
  // Long enough to need two lines in 188 pixels.
  const int wrapped = lowestInk("本软件绝非外挂！而是通过软件自动视图以后后台模拟点击的");
  EXPECT_GT(wrapped, one + 8);
  EXPECT_LT(wrapped, crlf);
}

TEST(TextBox, TheNoticeFillsItsFirstRowInsteadOfBreakingAfterTheBullet) {
  TestParent parent(400, 300);
  TextBox box(parent.Handle(), ControlRect{0, 0, 360, 91},
              " ·   本软件绝非外挂！而是通过软件自动视图以后后台模拟点击的，不会检测非法不会封号!\r\n");
  const Rendering r(box);
  // The text starts 5 pixels down; its first row is 12 pixels high. Where
  // the line broke after " ·", only the bullet would stand there.
  EXPECT_GT(r.Count(250, 5, 354, 19, Dark), 20);
  EXPECT_GT(r.Count(6, 20, 354, 36, Dark), 20);  // the rest on the second row
}

// ---------------------------------------------------------------- picture box

// Records what the picture box asks of its timer; the test fires it.
class ManualTimer final : public FrameTimer {
 public:
  explicit ManualTimer(std::vector<int>& armed) : armed_(armed) {}
  void Arm(int milliseconds) override { armed_.push_back(milliseconds); }
  void Cancel() override { armed_.push_back(0); }

 private:
  std::vector<int>& armed_;
};

TEST(PictureBox, FramesAdvanceWithTheirDelaysAndLoop) {
  TestParent parent(400, 300);
  const std::vector<std::uint32_t> colours = {0xD02020, 0x20B040, 0x2040D0};
  std::vector<int> armed;
  PictureBox box(parent.Handle(), ControlRect{318, 99, 46, 24}, AnimatedGif(8, 4, colours, {3, 5, 0}),
                 std::make_unique<ManualTimer>(armed));
  ASSERT_EQ(3, box.Frames().FrameCount());
  const struct {
    int frame;
    std::vector<int> armed;
  } steps[] = {
      {0, {30}},
      {1, {30, 50}},
      {2, {30, 50, 100}},  // a delay of 0 is shown for a tenth of a second
      {0, {30, 50, 100, 30}},
      {1, {30, 50, 100, 30, 50}},
  };
  for (std::size_t i = 0; i < std::size(steps); ++i) {
    SCOPED_TRACE(i);
    if (i > 0) box.FrameDue();
    EXPECT_EQ(steps[i].frame, box.Frames().Current());
    EXPECT_EQ(steps[i].armed, armed);
    const Rendering r(box);
    // Stretched over the whole box.
    for (const auto& p : {std::make_pair(0, 0), std::make_pair(23, 12), std::make_pair(45, 23)})
      EXPECT_TRUE(Near(colours[static_cast<std::size_t>(steps[i].frame)], r.At(p.first, p.second), 4));
  }
}

TEST(PictureBox, AStillPictureIsDrawnOnceAndNeverTimed) {
  TestParent parent(400, 300);
  std::vector<int> armed;
  {
    PictureBox box(parent.Handle(), ControlRect{0, 0, 20, 10}, SolidPicture(5, 5, 0xFF10C0C0),
                   std::make_unique<ManualTimer>(armed));
    EXPECT_FALSE(box.Frames().Animated());
    box.FrameDue();
    EXPECT_TRUE(Near(0x10C0C0, Rendering(box).At(10, 5)));
  }
  EXPECT_EQ((std::vector<int>{0}), armed);  // only the cancel when it went
}

TEST(PictureBox, ItsOwnTimerRunsOnTheWindowThread) {
  TestParent parent(400, 300);
  PictureBox box(parent.Handle(), ControlRect{0, 0, 20, 10}, AnimatedGif(4, 4, {0xFF0000, 0x0000FF}, {2, 2}));
  const DWORD end = GetTickCount() + 5000;
  MSG msg;
  while (box.Frames().Current() == 0 && GetTickCount() < end) {
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
    Sleep(1);
  }
  EXPECT_EQ(1, box.Frames().Current());
}

TEST(ControlKit, AnOverlappingKitLeavesTheOlderOneServing) {
  const ControlKit* before = ControlKit::Current();
  ASSERT_NE(nullptr, before);
  {
    ControlKit inner;
    EXPECT_EQ(&inner, ControlKit::Current());
  }
  EXPECT_EQ(before, ControlKit::Current());
  ASSERT_NE(nullptr, ControlKit::Current()->Font());
}

TEST(ControlKit, StartsGdiplusThroughTheProcesssOneStartUpAndLeavesItRunning) {
  // Only kits started GDI+ in this program: the token is theirs.
  const ULONG_PTR token = GdiplusToken();
  ASSERT_NE(token, 0u);
  {
    ControlKit inner;
    EXPECT_TRUE(inner.Started());
  }
  EXPECT_EQ(GdiplusToken(), token) << "a kit starts no GDI+ of its own";
  // The kit that went shut nothing down: GDI+ still makes objects.
  GpBitmap* raw = nullptr;
  EXPECT_EQ(GdipCreateBitmapFromScan0(2, 2, 0, PixelFormat32bppPARGB, nullptr, &raw), Gdiplus::Ok);
  BitmapPtr bitmap(raw);
}

// ---------------------------------------------------------------- window skin

// A small icon of one colour.
HICON SolidIcon(COLORREF colour) {
  const HDC screen = GetDC(nullptr);
  const HBITMAP image = CreateCompatibleBitmap(screen, 16, 16);
  const HBITMAP mask = CreateBitmap(16, 16, 1, 1, nullptr);
  const HDC dc = CreateCompatibleDC(screen);
  const HGDIOBJ old = SelectObject(dc, image);
  const HBRUSH brush = CreateSolidBrush(colour);
  RECT all = {0, 0, 16, 16};
  FillRect(dc, &all, brush);
  SelectObject(dc, mask);
  PatBlt(dc, 0, 0, 16, 16, BLACKNESS);  // opaque everywhere
  SelectObject(dc, old);
  DeleteObject(brush);
  DeleteDC(dc);
  ReleaseDC(nullptr, screen);
  ICONINFO info = {TRUE, 0, 0, mask, image};
  const HICON icon = CreateIconIndirect(&info);
  DeleteObject(image);
  DeleteObject(mask);
  return icon;
}

class WindowSkinTest : public ::testing::Test {
 protected:
  static constexpr ARGB kBackground = 0xFF6080A0;
  static constexpr ARGB kBorder = 0xFF102030;
  static constexpr ARGB kTitleBand = 0xFF405070;

  TestParent window{391, 232};
  HICON icon = SolidIcon(RGB(0xF0, 0xC0, 0x10));
  std::unique_ptr<WindowSkin> skin;

  void SetUp() override {
    SendMessageA(window.Handle(), WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon));
    std::vector<Bytes> pictures = {
        SolidPicture(128, 80, kBackground),
        // Frame: a one-pixel border, a 30-pixel title band, see-through
        // inside.
        PngPicture(82, 82,
                   [](int x, int y) -> ARGB {
                     if (x == 0 || y == 0 || x == 81 || y == 81) return kBorder;
                     return y < 30 ? kTitleBand : 0;
                   }),
    };
    for (int i = 0; i < 3; ++i) pictures.push_back(SolidPicture(28, 20, kStateColours[i]));
    for (int i = 3; i < 6; ++i) pictures.push_back(SolidPicture(39, 20, kStateColours[i]));
    skin = std::make_unique<WindowSkin>(window.Handle(), pictures);
    ASSERT_NE(nullptr, skin->Handle());
  }
  void TearDown() override {
    skin.reset();
    DestroyIcon(icon);
  }
};

TEST_F(WindowSkinTest, CoversTheWindowWithBackgroundFrameIconAndButtons) {
  EXPECT_EQ(391, skin->Width());
  EXPECT_EQ(232, skin->Height());
  const Rendering r(*skin);
  const struct {
    int x, y;
    std::uint32_t colour;
  } pixels[] = {
      {200, 120, Rgb(kBackground)},  // inside: the background through the frame
      {0, 120, Rgb(kBorder)},        // the frame's border, all round
      {390, 120, Rgb(kBorder)},
      {200, 231, Rgb(kBorder)},
      {200, 0, Rgb(kBorder)},
      {200, 15, Rgb(kTitleBand)},     // the title band
      {16, 14, 0xF0C010},             // the window's icon
      {332, 10, Rgb(kStateColours[0])},  // minimise, normal
      {365, 10, Rgb(kStateColours[3])},  // close, normal
  };
  for (const auto& p : pixels) EXPECT_TRUE(Near(p.colour, r.At(p.x, p.y), 4)) << p.x << "," << p.y;
}

TEST_F(WindowSkinTest, CaptionButtonsShowHotAndPressedAndAct) {
  const struct {
    const char* name;
    UINT message;
    int x, y;
    int minimisePicture, closePicture;
  } steps[] = {
      {"hover close", WM_MOUSEMOVE, 365, 10, kSkinMinimise + 0, kSkinClose + 1},
      {"press close", WM_LBUTTONDOWN, 365, 10, kSkinMinimise + 0, kSkinClose + 2},
      {"slide to minimise", WM_MOUSEMOVE, 332, 10, kSkinMinimise + 1, kSkinClose + 0},
      {"release over minimise", WM_LBUTTONUP, 332, 10, kSkinMinimise + 1, kSkinClose + 0},
      {"leave", WM_MOUSELEAVE, 0, 0, kSkinMinimise + 0, kSkinClose + 0},
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(s.name);
    SendPointer(skin->Handle(), s.message, s.x, s.y);
    EXPECT_EQ(s.minimisePicture, skin->ShownPicture(kPartMinimise));
    EXPECT_EQ(s.closePicture, skin->ShownPicture(kPartClose));
    const Rendering r(*skin);
    EXPECT_TRUE(Near(Rgb(kStateColours[s.minimisePicture - kSkinMinimise]), r.At(332, 10)));
    EXPECT_TRUE(Near(Rgb(kStateColours[3 + s.closePicture - kSkinClose]), r.At(365, 10)));
  }
  // Released over another part than pressed: nothing happened.
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
  EXPECT_EQ(0, window.closeRequests);
  EXPECT_FALSE(IsIconic(window.Handle()));

  // A click on close asks the window to close; on minimise, minimises it.
  SendPointer(skin->Handle(), WM_LBUTTONDOWN, 365, 10);
  SendPointer(skin->Handle(), WM_LBUTTONUP, 366, 11);
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
  EXPECT_EQ(1, window.closeRequests);
  SendPointer(skin->Handle(), WM_LBUTTONDOWN, 330, 5);
  SendPointer(skin->Handle(), WM_LBUTTONUP, 330, 5);
  EXPECT_TRUE(IsIconic(window.Handle()));
}

TEST_F(WindowSkinTest, ControlsInTheSkinStandOnItAndOnWhatLiesBelowThem) {
  // A group box, then a check box lying over it (a sibling, not a child).
  GroupBox group(skin->Handle(), ControlRect{6, 29, 379, 194}, "", Bytes());
  CheckBox box(skin->Handle(), ControlRect{15, 193, 95, 23}, "", StatePictures(6, 15, 15));
  const Rendering r(box);
  const std::uint32_t card = Blend(Rgb(kBackground), 0x73FFFFFF);
  EXPECT_TRUE(Near(card, r.At(40, 11), 4));
  EXPECT_TRUE(Near(Rgb(kStateColours[kBoxUnchecked]), r.At(7, 11)));
}

}  // namespace
