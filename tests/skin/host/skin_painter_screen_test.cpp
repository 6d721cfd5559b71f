// The skin painter seen on the screen: an opaque host presents its skin
// onto its window, shaped by its rounded window region, over whatever lies
// beneath. Reads pixels off the shared desktop: this program runs alone.
#include <gtest/gtest.h>

#include "skin/host/ui_host.h"
#include "skin/paint/colour.h"
#include "tests/skin/support/host_test_window.h"
#include "tests/skin/support/painted_host.h"

namespace {

constexpr COLORREF kBackdrop = RGB(0, 200, 0);
constexpr COLORREF kSkin = RGB(0x40, 0x80, 0xC0);

// A window filled with kBackdrop, beneath where the host will be.
HostTestWindow::Handler FillWith(COLORREF colour) {
  return [colour](HWND hwnd, UINT message, WPARAM wParam, LPARAM, LRESULT& result) {
    if (message != WM_ERASEBKGND) return false;
    RECT all{};
    GetClientRect(hwnd, &all);
    HBRUSH brush = CreateSolidBrush(colour);
    FillRect(reinterpret_cast<HDC>(wParam), &all, brush);
    DeleteObject(brush);
    result = 1;
    return true;
  };
}

TEST(PaintSkinOnScreen, AnOpaqueHostShowsItsSkinInsideItsRoundedRegion) {
  StartGdiplus();
  const int left = 300, top = 200;
  HostTestWindow backdrop(WS_POPUP, WS_EX_TOOLWINDOW, left - 20, top - 20, 240, 160, FillWith(kBackdrop));
  ShowWindow(backdrop.get(), SW_SHOWNOACTIVATE);
  UpdateWindow(backdrop.get());
  PumpMessages();

  PaintedHost painted({200, 120, -1, BORDER_ROUNDED});
  SetWindowPos(painted.window(), HWND_TOPMOST, left, top, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
  PumpMessages();
  painted.host().PaintSkin({}, true, kSkin, 0);
  PumpMessages();

  HDC screen = GetDC(nullptr);
  struct Case {
    const char* name;
    int x, y;  // in the window
    COLORREF expected;
  };
  const Case cases[] = {
      {"the skin", 100, 60, kSkin},
      {"the skin near the bottom right", 190, 110, kSkin},
      {"outside the region: what lies beneath", 2, 60, kBackdrop},
      {"the window's corner", 0, 0, kBackdrop},
      {"the rounded corner of the region", 6, 6, kBackdrop},
      {"below the region", 100, 117, kBackdrop},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GetPixel(screen, left + c.x, top + c.y), c.expected) << c.name;
  }
  ReleaseDC(nullptr, screen);
}

}  // namespace
