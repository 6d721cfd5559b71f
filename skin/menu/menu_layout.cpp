#include "skin/menu/menu_layout.h"

namespace {

// A value passes a limit only when it exceeds it by more than this.
constexpr double kEpsilon = 1e-7;

bool Exceeds(double value, double limit) { return value - limit > kEpsilon; }

// A menu moved left or up to keep its right or bottom edge in goes no
// further than the left or top edge: a menu that fits the work area then
// lies wholly inside it, and a taller (or wider) one shows its first items.
double NotBefore(double value, double limit) { return value < limit ? limit : value; }

constexpr int kSubmenuArrowRoom = 15;
constexpr int kTextRoom = 50;
// A submenu overlaps its parent's edge by this much, and sits this much
// above (or below) the item that opens it.
constexpr int kSubmenuOverlap = 10;
constexpr int kSubmenuRise = 7;
// A menu may reach this far past the right limit before it moves (and a
// root menu moved up still covers the cursor by this much).
constexpr int kEdgeSlack = 5;

}  // namespace

MenuSize MenuSizeFor(const std::vector<MenuItemRecord>& items, int fixedWidth, const MenuTextWidth& textWidth) {
  MenuSize size;
  size.width = fixedWidth != 0 && fixedWidth < kMenuMinimumWidth ? kMenuMinimumWidth : fixedWidth;
  bool submenuSeen = false;
  for (const MenuItemRecord& item : items) {
    if (item.itemKind == ITEM_SEPARATOR) {
      size.height += kMenuSeparatorHeight;
      continue;
    }
    size.height += kMenuItemHeight;
    if (fixedWidth != 0) continue;
    const int wanted = textWidth(item.text) + kTextRoom;
    if (size.width < wanted) size.width = wanted;
    if (item.itemKind == ITEM_SUBMENU) submenuSeen = true;
  }
  size.height += 2 * kMenuItemsTop;
  if (submenuSeen) size.width += kSubmenuArrowRoom;
  return size;
}

MenuLimits MenuLimitsOf(int workLeft, int workTop, int workWidth, int workHeight) {
  return MenuLimits{static_cast<double>(workLeft), static_cast<double>(workTop),
                    static_cast<double>(workLeft) + workWidth, static_cast<double>(workTop) + workHeight};
}

MenuPlace RootMenuAtCursor(int cursorX, int cursorY, const MenuSize& size, const MenuLimits& limits) {
  double x = cursorX;
  double y = cursorY;
  if (Exceeds(x + size.width - kEdgeSlack, limits.right)) x = NotBefore(x - size.width, limits.left);
  if (Exceeds(y + size.height, limits.bottom)) y = NotBefore(y - size.height + kEdgeSlack, limits.top);
  return MenuPlace{static_cast<int>(x), static_cast<int>(y), false};
}

MenuPlace SubmenuBeside(int parentLeft, int parentTop, int parentRight, const RectF& item, const MenuSize& size,
                        const MenuLimits& limits) {
  double x = static_cast<double>(parentRight) - kSubmenuOverlap;
  double y = static_cast<double>(parentTop) + item.y - kSubmenuRise;
  bool flipped = false;
  if (Exceeds(x + size.width - kEdgeSlack, limits.right)) {
    x = NotBefore(static_cast<double>(parentLeft) - size.width + kSubmenuOverlap, limits.left);
    flipped = true;
  }
  if (Exceeds(y + size.height, limits.bottom)) {
    y = NotBefore(static_cast<double>(parentTop) + item.y + item.height - size.height + kSubmenuRise, limits.top);
  }
  return MenuPlace{static_cast<int>(x), static_cast<int>(y), flipped};
}

std::vector<RectF> MenuItemRects(const std::vector<MenuItemRecord>& items, int menuWidth) {
  constexpr float kItemLeft = 8;
  constexpr float kSeparatorLeft = 33;
  std::vector<RectF> rects;
  rects.reserve(items.size());
  float y = kMenuItemsTop;
  for (const MenuItemRecord& item : items) {
    if (item.itemKind == ITEM_SEPARATOR) {
      rects.push_back(RectF{kSeparatorLeft, y, static_cast<float>(menuWidth - 40), kMenuSeparatorHeight});
      y += kMenuSeparatorHeight;
    } else {
      rects.push_back(RectF{kItemLeft, y, static_cast<float>(menuWidth - 16), kMenuItemHeight});
      y += kMenuItemHeight;
    }
  }
  return rects;
}
