/*
 * Checks SetWindowOpacity on popup STATIC windows by reading back the alpha and the extended style
 * it leaves, through the layered-window attributes.
 */
#include "runtime/window_opacity.h"

#include <gtest/gtest.h>

namespace {

HWND MakeWindow(DWORD exStyle) {
  return CreateWindowExA(exStyle, "STATIC", "opacity", WS_POPUP, 0, 0, 50, 50, nullptr, nullptr,
                         GetModuleHandleA(nullptr), nullptr);
}

TEST(SetWindowOpacity, LayeredStyleAloneAndTheAlphaClampedTo255) {
  const struct {
    int write;
    BYTE alpha;
  } cases[] = {{254, 254}, {0, 0}, {255, 255}, {1, 1}, {256, 255}, {-1, 255}, {100000, 255}, {128, 128}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.write);
    const HWND window = MakeWindow(WS_EX_TOOLWINDOW | WS_EX_ACCEPTFILES | WS_EX_CLIENTEDGE);
    ASSERT_NE(nullptr, window);
    SetWindowOpacity(window, c.write);
    // The three extended styles set at creation are gone, and the whole extended style is
    // WS_EX_LAYERED alone.
    EXPECT_EQ(static_cast<LONG>(WS_EX_LAYERED), GetWindowLongA(window, GWL_EXSTYLE));
    BYTE alpha = 0;
    DWORD flags = 0;
    ASSERT_TRUE(GetLayeredWindowAttributes(window, nullptr, &alpha, &flags));
    EXPECT_EQ(c.alpha, alpha);
    EXPECT_EQ(static_cast<DWORD>(LWA_ALPHA), flags & LWA_ALPHA);
    DestroyWindow(window);
  }
}

TEST(SetWindowOpacity, TheFadeOfTheClosingSequenceEndsAtZero) {
  const HWND window = MakeWindow(0);
  ASSERT_NE(nullptr, window);
  // Writes 254 down to 0 in steps of one, as a fade does; the last write, 255 - 255, must leave
  // the alpha at 0.
  for (int i = 1; i <= 255; ++i) SetWindowOpacity(window, 255 - i);
  BYTE alpha = 1;
  ASSERT_TRUE(GetLayeredWindowAttributes(window, nullptr, &alpha, nullptr));
  EXPECT_EQ(0, alpha);
  DestroyWindow(window);
}

}  // namespace
