// The timers of a hosted window: element fade timers reach their live
// element only, and the fade-in blends the finished picture five times
// before it ends on the sixth tick and rebuilds the window.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "skin/host/element_drawing.h"
#include "tests/skin/support/element_test_host.h"
#include "tests/skin/support/host_test_window.h"

namespace {

constexpr int kWidth = 40;
constexpr int kHeight = 30;

void FillSurface(const DibSurface& surface, std::uint32_t colour) {
  GdiFlush();
  std::fill(surface.bits(), surface.bits() + surface.width() * surface.height(), colour);
}

ElementTestHostOptions SmallHost(bool layered) {
  ElementTestHostOptions options;
  options.width = kWidth;
  options.height = kHeight;
  options.exStyle = layered ? WS_EX_LAYERED : 0;
  options.show = !layered;
  return options;
}

// The premultiplied 0xAARRGGBB at (x, y) of a bottom-up DIB section.
std::uint32_t PixelOf(HBITMAP dib, int x, int y) {
  DIBSECTION section{};
  if (GetObjectA(dib, sizeof section, &section) != sizeof section || section.dsBm.bmBits == nullptr) return 0;
  const auto* bits = static_cast<const std::uint32_t*>(section.dsBm.bmBits);
  return bits[(section.dsBm.bmHeight - 1 - y) * section.dsBm.bmWidth + x];
}

// Counts the pushes of the back buffer (bufferDC) and of any other surface.
HDC bufferDC = nullptr;
int bufferPushes = 0;
int otherPushes = 0;
BOOL CountingPresenter(HWND, HDC dc, HostSize) {
  ++(dc == bufferDC ? bufferPushes : otherPushes);
  return TRUE;
}

TEST(UIHostTimers, AnElementTimerReachesItsLiveElementAndNothingElse) {
  ElementTestHost fixture(SmallHost(true));
  ElementTestHost other(SmallHost(true));
  ElementLog log;
  RecordingElement mine("mine", &log);
  RecordingElement foreign("foreign", &log);
  ASSERT_NE(mine.Create(fixture.host(), RectF{0, 0, 10, 10}, ELEM_LABEL, 1), nullptr);
  ASSERT_NE(foreign.Create(other.host(), RectF{0, 0, 10, 10}, ELEM_LABEL, 1), nullptr);
  log.clear();
  UIHost& host = fixture.host();

  host.OnTimer(mine.Id(), 77);
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0].who, "mine");
  EXPECT_EQ(log[0].message, static_cast<UINT>(WM_TIMER));
  EXPECT_EQ(log[0].wParam, mine.Id());
  EXPECT_EQ(log[0].lParam, 77);

  // A timer someone else set on the window, an element of another host, an
  // element that has gone: nothing is delivered and the fade-in is untouched.
  const ElementId gone = [&fixture] {
    RecordingElement brief("brief", nullptr);
    brief.Create(fixture.host(), RectF{0, 0, 5, 5}, ELEM_LABEL, 1);
    return brief.Id();
  }();
  log.clear();
  const UINT_PTR neverGiven = gone + 2000;  // ids only grow: odd, and no element's
  for (UINT_PTR id : {UINT_PTR{4242}, neverGiven, foreign.Id(), gone}) {
    host.OnTimer(id, 0);
  }
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(host.surfaces().fadeInAlpha(), 0);
  EXPECT_FALSE(host.Busy());
  fixture.Pump();
  other.Pump();
}

TEST(UIHostTimers, FadeInOfAnOpaqueWindowBlendsFiveTimesThenRebuildsTheWindowOnTheSixthTick) {
  ElementTestHost fixture(SmallHost(false));
  UIHost& host = fixture.host();
  SetWindowPos(fixture.window(), HWND_TOPMOST, 320, 300, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);
  fixture.Pump();
  StartFadeIn(host);
  ASSERT_TRUE(host.Busy());
  ASSERT_EQ(host.surfaces().fadeInAlpha(), 0);
  HDC screen = host.surfaces().windowDC();
  RECT all{0, 0, kWidth, kHeight};
  FillRect(screen, &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  FillSurface(host.surfaces().buffer().surface(), 0xFFFF0000);  // the finished picture: red
  FillSurface(host.surfaces().cache(), 0xFF00FF00);             // the skin alone: green

  std::vector<int> reds;
  for (int tick = 1; tick <= 5; ++tick) {
    host.OnTimer(host.FadeInTimerId(), 0);
    EXPECT_EQ(host.surfaces().fadeInAlpha(), std::min(51 * tick, 255));
    EXPECT_TRUE(host.Busy()) << "tick " << tick;
    reds.push_back(GetRValue(GetPixel(screen, 10, 10)));
  }
  EXPECT_NEAR(reds[0], 51, 2);
  EXPECT_TRUE(std::is_sorted(reds.begin(), reds.end()));
  EXPECT_LT(reds[3], 255);
  EXPECT_EQ(reds[4], 255) << "the last blend is opaque";
  EXPECT_EQ(GetPixel(screen, 10, 10), RGB(255, 0, 0));

  host.OnTimer(host.FadeInTimerId(), 0);
  EXPECT_FALSE(host.Busy());
  EXPECT_EQ(host.surfaces().fadeInAlpha(), 255);
  EXPECT_FALSE(KillTimer(fixture.window(), host.FadeInTimerId())) << "the sixth tick stopped the timer";
  EXPECT_EQ(GetPixel(screen, 10, 10), RGB(0, 255, 0)) << "rebuilt from the background cache and presented";
}

TEST(UIHostTimers, FadeInOfALayeredWindowBlendsIntoItsSurfaceAndEndsWithOnePushOfTheBuffer) {
  ElementTestHost fixture(SmallHost(true));
  UIHost& host = fixture.host();
  StartFadeIn(host);
  ASSERT_TRUE(host.Busy());
  ASSERT_NE(host.surfaces().animDC(), nullptr) << "the fade-in keeps what the window showed";
  FillSurface(host.surfaces().buffer().surface(), 0xFFFF0000);
  PatBlt(host.surfaces().animDC(), 0, 0, kWidth, kHeight, BLACKNESS);  // what the window showed: transparent
  const LayeredPresenter previous = SetLayeredPresenter(&CountingPresenter);
  bufferDC = host.surfaces().bufferDC();
  bufferPushes = 0;
  otherPushes = 0;

  std::vector<std::uint32_t> reds;
  for (int tick = 1; tick <= 5; ++tick) {
    host.OnTimer(host.FadeInTimerId(), 0);
    GdiFlush();
    reds.push_back((PixelOf(host.surfaces().animDib(), 5, 5) >> 16) & 0xFF);
  }
  EXPECT_TRUE(std::is_sorted(reds.begin(), reds.end()));
  EXPECT_GT(reds[0], 0u);
  EXPECT_EQ(reds[4], 255u);
  EXPECT_EQ(bufferPushes, 0) << "the steps push the fade-in surface, not the buffer";
  EXPECT_EQ(otherPushes, 5);

  host.OnTimer(host.FadeInTimerId(), 0);
  SetLayeredPresenter(previous);
  EXPECT_FALSE(host.Busy());
  EXPECT_EQ(host.surfaces().animDC(), nullptr) << "the fade-in surface is released";
  EXPECT_EQ(bufferPushes, 2) << "the buffer once at the end, then the rebuilt window";
  EXPECT_EQ(otherPushes, 6) << "and before them the last blend";
}

}  // namespace

namespace {

// The whole way: the skin painter starts the fade-in, the window's own timer
// drives it through the window procedure, and it ends with the host idle.
TEST(UIHostTimers, AFadeInStartedByTheSkinPainterRunsOnTheWindowsTimerToItsEnd) {
  for (int alpha : {-1, 220}) {
    SCOPED_TRACE(alpha == -1 ? "opaque" : "translucent");
    HostTestWindow window(WS_POPUP, 0, 0, 0, 120, 80);
    UIHost host;
    AttachOptions options;
    options.alpha = alpha;
    ASSERT_TRUE(host.Attach(window.get(), options));
    ShowWindow(window.get(), SW_SHOWNOACTIVATE);
    host.PaintSkin({}, false, RGB(0x20, 0x60, 0xA0), 1);
    ASSERT_TRUE(host.Busy()) << "the fade-in holds the host busy";
    EXPECT_EQ(host.surfaces().fadeInAlpha(), 0);
    const DWORD deadline = GetTickCount() + 5000;
    while (host.Busy() && GetTickCount() < deadline) {
      PumpMessages();
      Sleep(10);
    }
    EXPECT_FALSE(host.Busy());
    EXPECT_EQ(host.surfaces().fadeInAlpha(), 255);
    EXPECT_EQ(host.surfaces().animDC(), nullptr);
    EXPECT_FALSE(KillTimer(window.get(), reinterpret_cast<UINT_PTR>(&host))) << "the timer is gone";
  }
}

}  // namespace
