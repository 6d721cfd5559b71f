/*
 * Places the title bar's parts for a window of a given size and finds which part lies under a
 * point.
 */
#include "controls/window_skin_layout.h"

#include <algorithm>

#include "controls/press_tracker.h"

namespace {

constexpr int kCloseWidth = 39;
constexpr int kMinimiseWidth = 28;
constexpr int kButtonHeight = 20;
constexpr int kButtonsRightMargin = 6;
constexpr int kIconLeft = 8;
constexpr int kIconSize = 16;
constexpr int kTitleGap = 6;

}  // namespace

WindowSkinLayout LayOutWindowSkin(int width, int height) {
  WindowSkinLayout layout;
  // The bar is cut to the window's height when the window is shorter than 28 pixels.
  layout.titleBar = ControlRect{0, 0, width, std::min(kTitleBarHeight, height)};
  layout.close = ControlRect{width - kButtonsRightMargin - kCloseWidth, 0, kCloseWidth, kButtonHeight};
  layout.minimise = ControlRect{layout.close.x - kMinimiseWidth, 0, kMinimiseWidth, kButtonHeight};
  // The icon is centred in the bar: (28 - 16) / 2 = 6.
  layout.icon = ControlRect{kIconLeft, (kTitleBarHeight - kIconSize) / 2, kIconSize, kIconSize};
  const int titleLeft = layout.icon.Right() + kTitleGap;
  // At width 400, close sits at 355, minimise at 327, and the title starts at 30 with width 327 -
  // 6 - 30 = 291; narrow windows clamp the title width to 0.
  layout.title = ControlRect{titleLeft, 0, std::max(0, layout.minimise.x - kTitleGap - titleLeft), kTitleBarHeight};
  return layout;
}

int WindowSkinPartAt(const WindowSkinLayout& layout, int x, int y) {
  // The buttons are tested before the bar because they lie inside it.
  if (layout.close.Contains(x, y)) return kPartClose;
  if (layout.minimise.Contains(x, y)) return kPartMinimise;
  if (layout.titleBar.Contains(x, y)) return kPartTitle;
  return kNoPart;
}
