// Blur behind: the gates (Windows version, border style, composition) and
// the request handed to the window manager, checked through a stand-in
// system; and the running system's lookup of dwmapi.
#include <gtest/gtest.h>

#include <vector>

#include "skin/paint/skin_styles.h"
#include "skin/paint/blur_behind.h"
#include "tests/skin/support/host_test_window.h"

namespace {

// What the stand-in window manager saw of one blur request. The region is
// deleted once the call returns, so it is compared while the call runs.
struct SeenRequest {
  HWND window;
  DWORD flags;
  BOOL enable;
  BOOL transitionOnMaximized;
  HRGN region;
  int regionType;      // GetRgnBox's answer: COMPLEXREGION for rounded corners
  bool equalsExpected;  // EqualRgn with the region the test expects
  bool coversWindow;    // any pixel of a 320 x 150 window lies in it
};

struct FakeDwm {
  int compositionQueries = 0;
  std::vector<SeenRequest> requests;
  RECT expected{};
  int expectedCorner = 0;

  BlurBehindSystem System(int version, BOOL composition) {
    BlurBehindSystem system;
    system.osMajorVersion = version;
    // The lambdas capture this, so the returned system must not outlive its FakeDwm. The counter
    // lets the tests show that the version and border gates are checked before composition is ever
    // asked about.
    system.isCompositionEnabled = [this, composition] {
      ++compositionQueries;
      return composition;
    };
    system.enableBlurBehind = [this](HWND window, const DWM_BLURBEHIND& blur) {
      RECT box{};
      // The same rounded rectangle the test asks for is built on each request so EqualRgn can
      // compare it with the region handed over. It is deleted again below.
      HRGN want = CreateRoundRectRgn(expected.left, expected.top, expected.right, expected.bottom,
                                     expectedCorner, expectedCorner);
      const RECT windowArea{0, 0, 320, 150};
      // Only the region's handle is kept past the call. GetRgnBox's return value is its region
      // type, not a flag.
      requests.push_back({window, blur.dwFlags, blur.fEnable, blur.fTransitionOnMaximized, blur.hRgnBlur,
                          GetRgnBox(blur.hRgnBlur, &box), EqualRgn(blur.hRgnBlur, want) != FALSE,
                          RectInRegion(blur.hRgnBlur, &windowArea) != FALSE});
      DeleteObject(want);
    };
    return system;
  }
};

TEST(ApplyBlurBehind, AsksTheWindowManagerOnlyOnVistaOrLaterForSkinnedBordersWithComposition) {
  const HWND window = reinterpret_cast<HWND>(0x1234);
  // A version below 6 (including 0) or a plain border stops before composition is queried.
  // Composition off costs one query and sends no request. Any other border style, such as square
  // or 3, goes ahead.
  const struct {
    const char* name;
    int version;
    int borderStyle;
    BOOL composition;
    int expectedQueries;
    size_t expectedRequests;
    BOOL expectedResult;
  } cases[] = {
      {"Windows XP", 5, BORDER_ROUNDED, TRUE, 0, 0, FALSE},
      {"version unknown", 0, BORDER_ROUNDED, TRUE, 0, 0, FALSE},
      {"plain border", 6, BORDER_PLAIN, TRUE, 0, 0, FALSE},
      {"composition off", 6, BORDER_ROUNDED, FALSE, 1, 0, FALSE},
      {"rounded", 6, BORDER_ROUNDED, TRUE, 1, 1, TRUE},
      {"square", 10, BORDER_SQUARE, TRUE, 1, 1, TRUE},
      {"another style", 6, 3, TRUE, 1, 1, TRUE},
  };
  for (const auto& c : cases) {
    FakeDwm dwm;
    dwm.expected = RECT{6, 6, 315, 145};
    dwm.expectedCorner = 6;
    EXPECT_EQ(ApplyBlurBehind(dwm.System(c.version, c.composition), window, 6, 6, 315, 145, 6, c.borderStyle),
              c.expectedResult)
        << c.name;
    EXPECT_EQ(dwm.compositionQueries, c.expectedQueries) << c.name;
    ASSERT_EQ(dwm.requests.size(), c.expectedRequests) << c.name;
    for (const SeenRequest& seen : dwm.requests) {
      EXPECT_EQ(seen.window, window) << c.name;
      EXPECT_EQ(seen.flags, static_cast<DWORD>(DWM_BB_ENABLE | DWM_BB_BLURREGION)) << c.name;
      EXPECT_TRUE(seen.enable) << c.name;
      EXPECT_FALSE(seen.transitionOnMaximized) << c.name;
      EXPECT_TRUE(seen.equalsExpected) << c.name << ": not the rounded rectangle asked for";
      // A type of 0 means the handle no longer names a GDI object, so ApplyBlurBehind deleted the
      // region after the call.
      EXPECT_EQ(GetObjectType(seen.region), 0u) << c.name << ": region not deleted after the call";
    }
  }
}

TEST(ApplyBlurBehind, RegionHasTheCornerAskedForAndTheEmptyRectangleCoversNothing) {
  // Corner 0 gives a plain rectangular region, not COMPLEXREGION. The empty rectangle yields a
  // region covering none of the 320 x 150 window.
  const struct { RECT rect; int corner; bool rounded; bool coversWindow; } cases[] = {
      {{6, 6, 315, 145}, 6, true, true},
      {{6, 6, 315, 145}, 0, false, true},
      {{0, 0, 0, 0}, 6, false, false},  // takes the blur away
  };
  for (const auto& c : cases) {
    FakeDwm dwm;
    dwm.expected = c.rect;
    dwm.expectedCorner = c.corner;
    ApplyBlurBehind(dwm.System(6, TRUE), nullptr, c.rect.left, c.rect.top, c.rect.right, c.rect.bottom, c.corner,
                    BORDER_ROUNDED);
    ASSERT_EQ(dwm.requests.size(), 1u);
    const SeenRequest& seen = dwm.requests[0];
    EXPECT_TRUE(seen.equalsExpected) << "corner " << c.corner;
    // The type is checked only for the non-empty rectangles, since an empty region's type does not
    // depend on the corner.
    if (c.coversWindow) {
      EXPECT_EQ(seen.regionType == COMPLEXREGION, c.rounded) << "corner " << c.corner;
    }
    EXPECT_EQ(seen.coversWindow, c.coversWindow) << "corner " << c.corner;
  }
}

TEST(ApplyBlurBehind, RunningSystemFindsDwmapiAndReportsItsCompositionFlag) {
  // The answer dwmapi itself gives here, asked directly.
  struct Library {
    // Loaded once for the whole test; the destructor frees it on every exit, including failed
    // asserts.
    HMODULE module = LoadLibraryA("dwmapi.dll");
    ~Library() { if (module) FreeLibrary(module); }
  } dwmapi;
  ASSERT_NE(dwmapi.module, nullptr) << "dwmapi.dll is expected under Wine";
  using IsEnabled = HRESULT(WINAPI*)(BOOL*);
  auto isEnabled = reinterpret_cast<IsEnabled>(
      reinterpret_cast<void*>(GetProcAddress(dwmapi.module, "DwmIsCompositionEnabled")));
  ASSERT_NE(isEnabled, nullptr);
  BOOL direct = FALSE;
  // A failing HRESULT counts as composition off, which is the answer the running system is
  // expected to give too.
  if (FAILED(isEnabled(&direct))) direct = FALSE;

  BlurBehindSystem running = RunningBlurBehindSystem();
  ASSERT_TRUE(running.isCompositionEnabled);
  EXPECT_EQ(running.isCompositionEnabled(), direct);

  HostTestWindow window(WS_POPUP, WS_EX_LAYERED | WS_EX_TOOLWINDOW, 0, 0, 120, 90);
  running.osMajorVersion = 6;
  // With version 6 and a rounded border, the result follows the composition flag. With version 5
  // it is FALSE whatever the flag.
  EXPECT_EQ(ApplyBlurBehind(running, window.get(), 6, 6, 115, 85, 6, BORDER_ROUNDED), direct);
  running.osMajorVersion = 5;
  EXPECT_EQ(ApplyBlurBehind(running, window.get(), 6, 6, 115, 85, 6, BORDER_ROUNDED), FALSE);
}

}  // namespace
