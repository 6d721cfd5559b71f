#pragma once
// Where a popup menu goes and how big it is: its size from its items, its
// place on the screen (at the cursor, at a given point, or beside the item
// of its parent menu that opens it) and the rectangles of its items.
// Portable arithmetic, tested natively by tables; the menu window itself is
// in popup_menu.cpp.
//
// Sizes: each item that is not a separator is 22 pixels high, a separator
// 3, and the items run from y 8 to the height less 8. The width is the
// fixed width (at least 50) or, for a fixed width of 0, the widest item
// text plus 50, plus 15 when any item opens a submenu.
#include <functional>
#include <string>
#include <vector>

#include "skin/menu/menu_items.h"
#include "skin/platform/rect_f.h"

constexpr int kMenuMinimumWidth = 50;
constexpr int kMenuItemHeight = 22;
constexpr int kMenuSeparatorHeight = 3;
constexpr int kMenuItemsTop = 8;  // and the gap below the last item

struct MenuSize {
  int width = 0;
  int height = 0;
};

// The width of a whole item text ("&" included) as the screen measures it.
using MenuTextWidth = std::function<int(const std::string& text)>;

// The size of a menu of items. Texts are measured only when fixedWidth is 0.
MenuSize MenuSizeFor(const std::vector<MenuItemRecord>& items, int fixedWidth, const MenuTextWidth& textWidth);

// The bounds a menu is kept within: the work area's edges.
struct MenuLimits {
  double left = 0;
  double top = 0;
  double right = 0;
  double bottom = 0;
};
MenuLimits MenuLimitsOf(int workLeft, int workTop, int workWidth, int workHeight);

// A screen position of a menu's top-left corner.
struct MenuPlace {
  int x = 0;
  int y = 0;
  bool flipped = false;  // a submenu moved to the left of its parent
};

// A root menu opened at the cursor: it opens left of the cursor when its
// right edge (less 5) would pass the limit, above it when its bottom would;
// moved so, it never passes the left or top limit.
MenuPlace RootMenuAtCursor(int cursorX, int cursorY, const MenuSize& size, const MenuLimits& limits);

// A submenu beside its parent menu window (parent's screen rectangle) at
// the item that opens it (item's rectangle in the parent window): 10
// pixels into the parent's right edge and 7 above the item; flipped to the
// parent's left side when it would pass the right limit, and moved up to
// end 7 below the item's bottom when it would pass the bottom limit; moved
// so, it never passes the left or top limit.
MenuPlace SubmenuBeside(int parentLeft, int parentTop, int parentRight, const RectF& item, const MenuSize& size,
                        const MenuLimits& limits);

// The rectangle of each item in a menu window of the given width: items at
// x 8, 16 narrower than the menu and 22 high; separators at x 33, 40
// narrower and 3 high; stacked from y 8.
std::vector<RectF> MenuItemRects(const std::vector<MenuItemRecord>& items, int menuWidth);
