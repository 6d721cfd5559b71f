// Pushing a back buffer to a window: per-pixel alpha onto a layered window
// (UpdateLayeredWindow), and the host's WM_PAINT copy onto an ordinary one.
#include <gtest/gtest.h>

#include "runtime/gdi_owners.h"
#include "skin/paint/back_buffer.h"
#include "skin/paint/surface_present.h"
#include "tests/skin/support/host_test_window.h"

namespace {

// Creates a solid brush, fills the rectangle and deletes the brush straight away; used for the
// backdrop and to set known colours directly in a DC.
void Fill(HDC dc, RECT area, COLORREF colour) {
  HBRUSH brush = CreateSolidBrush(colour);
  FillRect(dc, &area, brush);
  DeleteObject(brush);
}

// The same push runs against a layered and an ordinary tool window; PresentLayered must succeed
// exactly when WS_EX_LAYERED is present, and in neither case may it move the window from (200,
// 150).
TEST(PresentLayered, PushesThePremultipliedBufferOnlyToALayeredWindow) {
  StartGdiplus();
  const struct { DWORD exStyle; BOOL pushed; } cases[] = {
      {WS_EX_LAYERED | WS_EX_TOOLWINDOW, TRUE},
      {WS_EX_TOOLWINDOW, FALSE},  // UpdateLayeredWindow refuses an ordinary window
  };
  for (const auto& c : cases) {
    HostTestWindow window(WS_POPUP, c.exStyle, 200, 150, 64, 48);
    ASSERT_NE(window.get(), nullptr);
    BackBuffer buffer;
    // The buffer is the window's size, 64 by 48, and the same size is passed as HostSize below.
    CreateBackBuffer(buffer, 64, 48);
    GdipGraphicsClear(buffer.graphics(), 0xFF20C040);
    GdipFlush(buffer.graphics(), Gdiplus::FlushIntentionSync);
    ShowWindow(window.get(), SW_SHOWNOACTIVATE);

    EXPECT_EQ(PresentLayered(window.get(), buffer.dc(), HostSize{64, 48}), c.pushed) << std::hex << c.exStyle;
    // The extended style is read back after the push, so the test also shows the call neither adds
    // nor removes the layered bit.
    EXPECT_EQ((GetWindowLongA(window.get(), GWL_EXSTYLE) & WS_EX_LAYERED) != 0, c.pushed != FALSE);
    // The position is left as it was.
    RECT r{};
    GetWindowRect(window.get(), &r);
    EXPECT_EQ(r.left, 200);
    EXPECT_EQ(r.top, 150);
  }
}

// The layered window at (300, 200), 40 by 30, covers screen x 300 to 339; x 310 falls in its
// opaque left half and x 330 in the cleared right half, which lies over the backdrop at (280,
// 180), 80 by 70.
TEST(PresentLayered, ThePushedPixelsReachTheScreenWithTheirOwnAlpha) {
  StartGdiplus();
  // A green backdrop beneath where the window will be.
  HostTestWindow backdrop(WS_POPUP, WS_EX_TOOLWINDOW, 280, 180, 80, 70,
                      [](HWND hwnd, UINT message, WPARAM wParam, LPARAM, LRESULT& result) {
                        // Only WM_ERASEBKGND is handled: the client area is filled green and
                        // result 1 tells Windows the background is erased, so no default erase
                        // paints over it.
                        if (message != WM_ERASEBKGND) return false;
                        RECT all{};
                        GetClientRect(hwnd, &all);
                        Fill(reinterpret_cast<HDC>(wParam), all, RGB(0, 200, 0));
                        result = 1;
                        return true;
                      });
  ShowWindow(backdrop.get(), SW_SHOWNOACTIVATE);
  UpdateWindow(backdrop.get());
  PumpMessages();
  HDC screen = GetDC(nullptr);
  // The colour under the future transparent half is sampled before the layered window exists, so
  // the later check compares against what was really on screen.
  const COLORREF underneath = GetPixel(screen, 330, 215);
  EXPECT_EQ(underneath, RGB(0, 200, 0));

  HostTestWindow window(WS_POPUP, WS_EX_LAYERED | WS_EX_TOOLWINDOW | WS_EX_TOPMOST, 300, 200, 40, 30);
  ASSERT_NE(window.get(), nullptr);
  BackBuffer buffer;
  CreateBackBuffer(buffer, 40, 30);
  GdipGraphicsClear(buffer.graphics(), 0xFF3080F0);
  GdipFlush(buffer.graphics(), Gdiplus::FlushIntentionSync);
  GdiFlush();
  // The right half fully transparent.
  for (int y = 0; y < 30; ++y) {
    // Zero is fully transparent in premultiplied form; the bits are written only after the flushes
    // above so the pending clear cannot overwrite them, and each row is 40 pixels of 32 bits.
    for (int x = 20; x < 40; ++x) buffer.surface().bits()[y * 40 + x] = 0;
  }
  ShowWindow(window.get(), SW_SHOWNOACTIVATE);
  ASSERT_TRUE(PresentLayered(window.get(), buffer.dc(), HostSize{40, 30}));
  PumpMessages();

  // An opaque premultiplied pixel reaches the screen unchanged, so its colour must match exactly.
  EXPECT_EQ(GetPixel(screen, 310, 215), RGB(0x30, 0x80, 0xF0)) << "opaque half";
  EXPECT_EQ(GetPixel(screen, 330, 215), underneath) << "transparent half shows what lies beneath";
  ReleaseDC(nullptr, screen);
}

// A window painted by the host's WM_PAINT from a back buffer.
struct PaintedWindow {
  // Counts WM_PAINT messages, letting the test confirm that one invalidation causes exactly one
  // paint.
  int paints = 0;
  // The window is constructed before buffer and windowDC, and the handler reads both through this
  // at paint time; the test fills them in before showing the window.
  HostTestWindow window{WS_POPUP, WS_EX_TOOLWINDOW, 100, 100, 80, 60,
                    [this](HWND hwnd, UINT message, WPARAM, LPARAM, LRESULT& result) {
                      if (message == WM_ERASEBKGND) {
                        result = 1;  // everything comes from the buffer
                        return true;
                      }
                      if (message != WM_PAINT) return false;
                      ++paints;
                      // The copy goes from the buffer DC onto the stored window DC; BeginPaint and
                      // EndPaint are expected inside this call, as the final check asserts.
                      PaintFromBackBuffer(hwnd, windowDC.get(), buffer.dc());
                      result = 0;
                      return true;
                    }};
  // Released before the window is destroyed.
  BackBuffer buffer;
  WindowDC windowDC;
};

TEST(PaintFromBackBuffer, CopiesThePaintRectangleOntoTheWindowDcAndValidates) {
  StartGdiplus();
  PaintedWindow painted;
  ASSERT_NE(painted.window.get(), nullptr);
  const HWND hwnd = painted.window.get();
  CreateBackBuffer(painted.buffer, 80, 60);
  // The window DC is taken once the buffer exists and before the window is shown, so the first
  // WM_PAINT finds both.
  painted.windowDC = WindowDC(hwnd);
  ShowWindow(hwnd, SW_SHOWNOACTIVATE);
  UpdateWindow(hwnd);

  // The window shows blue; the buffer holds red; only (10, 10)-(30, 20) is dirty.
  Fill(painted.windowDC.get(), RECT{0, 0, 80, 60}, RGB(0, 0, 255));
  Fill(painted.buffer.dc(), RECT{0, 0, 80, 60}, RGB(255, 0, 0));
  const int paintsBefore = painted.paints;
  RECT dirty{10, 10, 30, 20};
  // FALSE asks for no erase, and UpdateWindow then delivers the WM_PAINT synchronously before
  // returning.
  InvalidateRect(hwnd, &dirty, FALSE);
  UpdateWindow(hwnd);
  ASSERT_EQ(painted.paints, paintsBefore + 1);

  // RECT right and bottom are exclusive: (29, 19) is the last pixel inside, (30, 15) and (20, 20)
  // are just outside, and (9, 10) is just left of the dirty area.
  const struct { int x, y; COLORREF expected; } cases[] = {
      {10, 10, RGB(255, 0, 0)}, {29, 19, RGB(255, 0, 0)}, {20, 15, RGB(255, 0, 0)},
      {9, 10, RGB(0, 0, 255)},  {30, 15, RGB(0, 0, 255)}, {20, 20, RGB(0, 0, 255)}, {60, 50, RGB(0, 0, 255)},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(GetPixel(painted.windowDC.get(), c.x, c.y), c.expected) << "(" << c.x << ", " << c.y << ")";
  }
  RECT left{};
  // GetUpdateRect returns false once no update region is left, which is what a completed
  // BeginPaint and EndPaint pair leaves.
  EXPECT_FALSE(GetUpdateRect(hwnd, &left, FALSE)) << "BeginPaint/EndPaint must validate the window";
}

}  // namespace
