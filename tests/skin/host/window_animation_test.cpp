// The show and close animations on a test host: every frame pushed is
// recorded through the layered presenter (its pixels, the window's state
// and the host's busy flag at that moment), the sleeps and blur regions
// through the animation system, so nothing waits and no duration is
// measured. The frame arithmetic itself is tested natively
// (animation_frames_test.cpp); here the frames must reach the window as
// drawn.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "skin/host/element_drawing.h"
#include "skin/host/skin_geometry.h"
#include "skin/host/ui_host.h"
#include "skin/host/window_animation.h"
#include "skin/platform/window_helpers.h"
#include "tests/skin/support/element_test_host.h"
#include "tests/skin/support/host_test_window.h"

namespace {

constexpr int kW = 160;
constexpr int kH = 100;
constexpr std::uint32_t kRed = 0xFFFF0000;
constexpr std::uint32_t kBlue = 0xFF0000FF;

// One push to the window as the presenter saw it.
struct PushedFrame {
  HDC dc = nullptr;
  std::vector<std::uint32_t> pixels;  // top-down, premultiplied ARGB
  bool layered = false;
  bool visible = false;
  bool busy = false;
  std::uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y * kW + x)]; }
  int AlphaAt(int x, int y) const { return static_cast<int>(At(x, y) >> 24); }
  // Red more than blue: the pixel came from the left half of the buffer.
  bool Reddish(int x, int y) const { return ((At(x, y) >> 16) & 0xFF) > (At(x, y) & 0xFF); }
};

std::vector<PushedFrame>* pushes = nullptr;
// The busy flag a test hands the close animation itself; without one a
// frame notes the busy state of the window's host.
const bool* givenBusy = nullptr;

// The pixels of the DIB section selected into dc, top row first.
std::vector<std::uint32_t> PixelsOf(HDC dc, HostSize size) {
  DIBSECTION section{};
  HGDIOBJ bitmap = GetCurrentObject(dc, OBJ_BITMAP);
  std::vector<std::uint32_t> pixels(static_cast<size_t>(size.width * size.height));
  if (GetObjectA(bitmap, sizeof section, &section) != sizeof section || !section.dsBm.bmBits) return pixels;
  GdiFlush();
  const auto* bits = static_cast<const std::uint32_t*>(section.dsBm.bmBits);
  for (int y = 0; y < size.height; ++y) {
    for (int x = 0; x < size.width; ++x) {
      pixels[static_cast<size_t>(y * size.width + x)] = bits[(size.height - 1 - y) * size.width + x];
    }
  }
  return pixels;
}

BOOL RecordingPresenter(HWND window, HDC dc, HostSize size) {
  PushedFrame frame;
  frame.dc = dc;
  frame.pixels = PixelsOf(dc, size);
  frame.layered = (GetWindowLongA(window, GWL_EXSTYLE) & WS_EX_LAYERED) != 0;
  frame.visible = IsWindowVisible(window) != 0;
  const UIHost* host = HostOfWindow(window);
  frame.busy = givenBusy != nullptr ? *givenBusy : host != nullptr && host->Busy();
  pushes->push_back(frame);
  return TRUE;
}

struct BlurCall {
  int left, top, right, bottom, corner, borderStyle;
};

// A test host whose back buffer holds opaque white, with the presenter and
// the animation system recording instead of pushing, blurring and waiting.
class AnimationFixture {
 public:
  explicit AnimationFixture(bool layered, bool blur = false) : host_(HostOptions(layered, blur)) {
    pushes = &frames;
    previousPresenter_ = SetLayeredPresenter(&RecordingPresenter);
    AnimationSystem system;
    system.sleep = [this](int ms) { sleeps.push_back(ms); };
    system.applyBlur = [this](HWND, int l, int t, int r, int b, int corner, int style) {
      blurs.push_back(BlurCall{l, t, r, b, corner, style});
    };
    system.setRoundRegion = [this](HWND, int w, int h, int inset, int corner, int style) {
      regions.push_back(BlurCall{0, 0, w, h, inset * 100 + corner, style});
    };
    previousSystem_ = SetAnimationSystem(system);
    // Rounded from now on, as the show's region and blur read it; attach
    // itself drew the plain skin, so the window has no region of its own.
    UIHost& h = host();
    h.BorderStyle(BORDER_ROUNDED);
    GdipGraphicsClear(h.surfaces().bufferGraphics(), 0xFFFFFFFF);
    GdipFlush(h.surfaces().bufferGraphics(), Gdiplus::FlushIntentionSync);
  }
  ~AnimationFixture() {
    SetAnimationSystem(previousSystem_);
    SetLayeredPresenter(previousPresenter_);
    pushes = nullptr;
    givenBusy = nullptr;
  }

  UIHost& host() { return host_.host(); }
  HWND window() const { return host_.window(); }
  // Left half opaque red, right half opaque blue: a frame shows which part
  // of the back buffer it took.
  void PaintHalves() {
    GpSolidFill* brush = nullptr;
    GdipGraphicsClear(host().surfaces().bufferGraphics(), kRed);
    GdipCreateSolidFill(kBlue, &brush);
    GdipFillRectangleI(host().surfaces().bufferGraphics(), reinterpret_cast<GpBrush*>(brush), kW / 2, 0, kW / 2, kH);
    GdipDeleteBrush(reinterpret_cast<GpBrush*>(brush));
    GdipFlush(host().surfaces().bufferGraphics(), Gdiplus::FlushIntentionSync);
  }
  bool Layered() const { return (GetWindowLongA(window(), GWL_EXSTYLE) & WS_EX_LAYERED) != 0; }

  std::vector<PushedFrame> frames;
  std::vector<int> sleeps;
  std::vector<BlurCall> blurs;
  std::vector<BlurCall> regions;

 private:
  static ElementTestHostOptions HostOptions(bool layered, bool blur) {
    ElementTestHostOptions options;
    options.width = kW;
    options.height = kH;
    options.exStyle = layered ? static_cast<DWORD>(WS_EX_LAYERED) : 0;
    options.skin.blur = blur;
    return options;
  }

  ElementTestHost host_;
  LayeredPresenter previousPresenter_ = nullptr;
  AnimationSystem previousSystem_;
};

bool Near(int value, int expected) { return std::abs(value - expected) <= 1; }

TEST(ShowAnimated, FadeFramesReachTheWindowFromTransparentToTheCompleteImage) {
  AnimationFixture f(true);
  f.host().ShowAnimated(ANIM_FADE);
  // The transparent first push, ten frames, the complete image, and the
  // host's own present of its back buffer.
  ASSERT_EQ(f.frames.size(), 13u);
  const int alphas[] = {0, 0, 25, 50, 75, 100, 125, 150, 175, 200, 225, 255};
  for (size_t i = 0; i < 12; ++i) {
    for (auto [x, y] : {std::pair{0, 0}, std::pair{kW / 2, kH / 2}, std::pair{kW - 1, kH - 1}}) {
      EXPECT_TRUE(Near(f.frames[i].AlphaAt(x, y), alphas[i])) << "push " << i << " alpha " << f.frames[i].AlphaAt(x, y);
    }
    EXPECT_TRUE(f.frames[i].busy) << i;
    EXPECT_NE(f.frames[i].dc, f.host().surfaces().bufferDC()) << i;  // a temporary surface
  }
  EXPECT_EQ(f.frames[11].At(5, 5), 0xFFFFFFFFu);
  EXPECT_FALSE(f.frames[0].visible);  // shown only once fully transparent
  EXPECT_TRUE(f.frames[1].visible);
  EXPECT_EQ(f.frames[12].dc, f.host().surfaces().bufferDC());
  EXPECT_FALSE(f.frames[12].busy);
  EXPECT_EQ(f.sleeps, std::vector<int>(10, 20));  // the default 200 ms
  EXPECT_FALSE(f.host().Busy());
  EXPECT_TRUE(IsWindowVisible(f.window()));
}

TEST(ShowAnimated, AnOpaqueHostIsLayeredOnlyDuringTheShow) {
  for (int type : {ANIM_FADE, ANIM_ZOOM, ANIM_WIPE_FROM_TOP}) {
    AnimationFixture f(false);
    ASSERT_FALSE(f.Layered());
    f.host().ShowAnimated(type, 0);
    // An opaque host's own present copies onto the window: no push.
    ASSERT_EQ(f.frames.size(), 12u) << type;
    for (const PushedFrame& frame : f.frames) EXPECT_TRUE(frame.layered) << type;
    EXPECT_FALSE(f.Layered()) << type;
    ASSERT_EQ(f.regions.size(), 1u);
    EXPECT_EQ(f.regions[0].right, kW);
    EXPECT_EQ(f.regions[0].bottom, kH);
    EXPECT_EQ(f.regions[0].corner, 605);  // inset 6, corner 5
    EXPECT_EQ(f.regions[0].borderStyle, BORDER_ROUNDED);
    EXPECT_FALSE(f.host().Busy());
  }
  // A layered host stays layered and gets no region.
  AnimationFixture layered(true);
  layered.host().ShowAnimated(ANIM_FADE, 0);
  EXPECT_TRUE(layered.Layered());
  EXPECT_TRUE(layered.regions.empty());
}

TEST(ShowAnimated, AnOpaqueWindowGetsTheSkinsRoundedRegion) {
  AnimationFixture f(false);
  AnimationSystem waitsOnly;
  waitsOnly.sleep = [](int) {};
  const AnimationSystem recording = SetAnimationSystem(waitsOnly);  // the running region and blur
  f.host().ShowAnimated(ANIM_FADE, 0);
  SetAnimationSystem(recording);
  const RoundBox box = RoundRegionBox(kW, kH, 6, 5, BORDER_ROUNDED);
  const GdiRegionPtr expected(CreateRoundRectRgn(box.left, box.top, box.right, box.bottom, box.corner, box.corner));
  const GdiRegionPtr given(CreateRectRgn(0, 0, 0, 0));
  ASSERT_EQ(GetWindowRgn(f.window(), static_cast<HRGN>(given.get())), COMPLEXREGION);
  RECT givenBox{}, expectedBox{};
  GetRgnBox(static_cast<HRGN>(given.get()), &givenBox);
  GetRgnBox(static_cast<HRGN>(expected.get()), &expectedBox);
  EXPECT_TRUE(EqualRect(&givenBox, &expectedBox));
  // Rounded: the box's corner pixel is outside, the middle of its edges in.
  EXPECT_FALSE(PtInRegion(static_cast<HRGN>(given.get()), box.left, box.top));
  EXPECT_TRUE(PtInRegion(static_cast<HRGN>(given.get()), kW / 2, box.top));
  EXPECT_TRUE(PtInRegion(static_cast<HRGN>(given.get()), box.left, kH / 2));
}

TEST(ShowAnimated, WipeFramesRevealTheBlockAndASoftEdgeBeyondIt) {
  AnimationFixture f(true);
  f.PaintHalves();
  f.host().ShowAnimated(ANIM_WIPE_FROM_LEFT, 100);
  ASSERT_EQ(f.frames.size(), 13u);
  EXPECT_EQ(f.sleeps, std::vector<int>(10, 10));
  // Push 5 is wipe frame 5: alpha 100, 64 pixels revealed (step 16); each
  // line comes from the same place of the buffer.
  const PushedFrame& frame = f.frames[5];
  EXPECT_TRUE(Near(frame.AlphaAt(10, 50), 100)) << frame.AlphaAt(10, 50);
  EXPECT_TRUE(Near(frame.AlphaAt(63, 50), 100));
  EXPECT_TRUE(Near(frame.AlphaAt(64, 50), 100));       // the first soft line: 100 / 100 * 100
  EXPECT_TRUE(Near(frame.AlphaAt(64 + 50, 50), 50));   // line 51: 100 / 100 * 50
  EXPECT_TRUE(Near(frame.AlphaAt(kW - 1, 50), 5));     // line 96
  EXPECT_TRUE(frame.Reddish(10, 50));
  EXPECT_TRUE(frame.Reddish(kW / 2 - 1, 50));
  EXPECT_FALSE(frame.Reddish(kW / 2, 50));
  EXPECT_FALSE(frame.Reddish(kW - 1, 50));
  // The first wipe frame shows nothing yet, the last push everything.
  EXPECT_EQ(f.frames[1].AlphaAt(0, 50), 0);
  EXPECT_EQ(f.frames[11].At(0, kH - 1), kRed);
  EXPECT_EQ(f.frames[11].At(kW - 1, kH - 1), kBlue);
}

TEST(ShowAnimated, ZoomFramesGrowFromTheCentre) {
  AnimationFixture f(true);
  f.host().ShowAnimated(ANIM_ZOOM);
  ASSERT_EQ(f.frames.size(), 13u);
  EXPECT_EQ(f.sleeps, (std::vector<int>{10, 9, 8, 7, 6, 5, 4, 3, 2, 1}));
  // Push 3 is zoom frame 3 (k 7, dx 1, dy 1): the image inset by 7 pixels
  // at alpha 50.
  const PushedFrame& frame = f.frames[3];
  EXPECT_EQ(frame.AlphaAt(6, 50), 0);
  EXPECT_EQ(frame.AlphaAt(80, 6), 0);
  EXPECT_TRUE(Near(frame.AlphaAt(7, 50), 50)) << frame.AlphaAt(7, 50);
  EXPECT_TRUE(Near(frame.AlphaAt(kW - 8, kH - 8), 50));
  EXPECT_EQ(frame.AlphaAt(kW - 7, 50), 0);
}

TEST(ShowAnimated, NonePresentsNothingAndShowsTheWindowWithItsBlurRegion) {
  for (bool blur : {false, true}) {
    AnimationFixture f(true, blur);
    f.host().ShowAnimated(ANIM_NONE);
    EXPECT_TRUE(f.frames.empty());
    EXPECT_TRUE(f.sleeps.empty());
    EXPECT_TRUE(IsWindowVisible(f.window()));
    if (blur) {
      ASSERT_EQ(f.blurs.size(), 1u);
      const BlurCall& b = f.blurs[0];
      EXPECT_EQ((std::vector<int>{b.left, b.top, b.right, b.bottom, b.corner}),
                (std::vector<int>{6, 6, kW - 5, kH - 5, 6}));
    } else {
      EXPECT_TRUE(f.blurs.empty());
    }
  }
}

TEST(ShowAnimated, BlurIsTakenAwayForTheFadeAndRestoredAtItsEnd) {
  AnimationFixture f(true, true);
  f.host().ShowAnimated(ANIM_FADE);
  ASSERT_EQ(f.blurs.size(), 2u);
  EXPECT_EQ(f.blurs[0].right, 0);
  EXPECT_EQ(f.blurs[1].right, kW - 5);
  EXPECT_EQ(f.blurs[1].borderStyle, BORDER_ROUNDED);
}

TEST(PlayCloseAnimation, FadeStartsFromTheWindowAsItIsAndEndsEmptyAndLayered) {
  AnimationFixture f(false);
  ShowWindow(f.window(), SW_SHOWNOACTIVATE);
  bool busy = false;
  givenBusy = &busy;
  PlayCloseAnimation(f.window(), f.host().surfaces().bufferDC(), -1, ANIM_FADE, false, BORDER_ROUNDED, &busy);
  ASSERT_EQ(f.frames.size(), 17u);  // the window as it is, fifteen frames, nothing
  EXPECT_EQ(f.frames[0].At(kW / 2, kH / 2), 0xFFFFFFFFu);
  EXPECT_TRUE(f.frames[0].layered);
  EXPECT_FALSE(f.frames[0].busy);  // busy from just after the first frame
  for (int j = 1; j <= 15; ++j) {
    EXPECT_TRUE(Near(f.frames[j].AlphaAt(kW / 2, kH / 2), 255 - 17 * j)) << j;
    EXPECT_TRUE(f.frames[j].busy);
  }
  for (std::uint32_t pixel : f.frames[16].pixels) ASSERT_EQ(pixel, 0u);
  EXPECT_TRUE(f.frames[16].busy);
  EXPECT_EQ(f.sleeps, std::vector<int>(15, 10));
  EXPECT_TRUE(f.Layered());  // left layered; the caller hides the window
  EXPECT_FALSE(busy) << "and idle again at the end";
}

TEST(PlayCloseAnimation, EveryTypePushesItsFramesBetweenTheFullAndTheEmptyOne) {
  const struct {
    int type;
    size_t frames;
    int sleep;  // after the first frame
  } cases[] = {{ANIM_ZOOM_OUT, 20, 15}, {ANIM_ZOOM, 15, 12}, {ANIM_WIPE_FROM_LEFT, 15, 8},
               {ANIM_WIPE_FROM_RIGHT, 15, 8}, {ANIM_WIPE_FROM_TOP, 15, 8}, {ANIM_WIPE_FROM_BOTTOM, 15, 8},
               {42, 15, 8}};
  for (const auto& c : cases) {
    AnimationFixture f(true);
    PlayCloseAnimation(f.window(), f.host().surfaces().bufferDC(), 255, c.type, false, BORDER_ROUNDED);
    ASSERT_EQ(f.frames.size(), c.frames + 2) << c.type;
    ASSERT_EQ(f.sleeps.size(), c.frames) << c.type;
    EXPECT_EQ(f.sleeps[0], c.sleep) << c.type;
    EXPECT_EQ(f.frames.front().At(kW / 2, kH / 2), 0xFFFFFFFFu) << c.type;
    for (std::uint32_t pixel : f.frames.back().pixels) ASSERT_EQ(pixel, 0u) << c.type;
  }
}

TEST(PlayCloseAnimation, AWipeErasesFromTheNamedEdge) {
  AnimationFixture f(true);
  f.PaintHalves();
  PlayCloseAnimation(f.window(), f.host().surfaces().bufferDC(), 255, ANIM_WIPE_FROM_RIGHT, false, BORDER_ROUNDED);
  // Frame 2: alpha 221, 20 columns erased from the right (step 10); the
  // 140 columns left are x 1 to 140, the 100 nearest the wipe line fading.
  const PushedFrame& frame = f.frames[2];
  EXPECT_EQ(frame.AlphaAt(0, 50), 0);                    // column 0 is never drawn
  EXPECT_TRUE(Near(frame.AlphaAt(1, 50), 221));
  EXPECT_TRUE(Near(frame.AlphaAt(39, 50), 221));         // i 39 < edge 40
  EXPECT_TRUE(Near(frame.AlphaAt(40, 50), 221));         // 221 / 100 * 100
  EXPECT_TRUE(Near(frame.AlphaAt(90, 50), 221 * 50 / 100)) << frame.AlphaAt(90, 50);
  EXPECT_EQ(frame.AlphaAt(140, 50), 0);
  EXPECT_EQ(frame.AlphaAt(kW - 1, 50), 0);
  EXPECT_TRUE(frame.Reddish(10, 50));
  EXPECT_FALSE(frame.Reddish(100, 50));
}

TEST(PlayCloseAnimation, NoneReturnsAtOnceAndLeavesTheWindowAlone) {
  AnimationFixture f(false);
  ShowWindow(f.window(), SW_SHOWNOACTIVATE);
  PlayCloseAnimation(f.window(), f.host().surfaces().bufferDC(), -1, ANIM_NONE, true, BORDER_ROUNDED);
  EXPECT_TRUE(f.frames.empty());
  EXPECT_TRUE(f.sleeps.empty());
  EXPECT_TRUE(f.blurs.empty());
  EXPECT_FALSE(f.Layered());
  EXPECT_TRUE(IsWindowVisible(f.window()));
}

TEST(PlayCloseAnimation, AWindowWithoutAHostStillAnimates) {
  AnimationFixture f(true);
  HostTestWindow plain(WS_POPUP, WS_EX_LAYERED, 0, 0, kW, kH);
  PlayCloseAnimation(plain.get(), f.host().surfaces().bufferDC(), 255, ANIM_FADE, false, BORDER_ROUNDED);
  ASSERT_EQ(f.frames.size(), 17u);
  for (const PushedFrame& frame : f.frames) EXPECT_FALSE(frame.busy);
  EXPECT_FALSE(f.host().Busy());
}

}  // namespace
