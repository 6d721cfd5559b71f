#pragma once
// The menu item's look as plain arithmetic: the state it is painted in,
// its colours in each state, where its text goes and the submenu arrow.
// Portable (no windows.h), tested natively; the drawing is in
// menu_item_element.cpp.
#include <array>
#include <cstdint>

#include "skin/paint/image_placement.h"
#include "skin/platform/rect_f.h"

// Painted states (`state`).
constexpr int MENU_ITEM_PLAIN = 0;
constexpr int MENU_ITEM_HIGHLIGHTED = 1;

// The separator's line (ARGB).
constexpr std::uint32_t kMenuSeparatorColour = 0xFFB7C3CC;

// The colours of an item in one state (ARGB); a fill of 0 means no fill.
struct MenuItemColours {
  std::uint32_t fill = 0;
  std::uint32_t outline = 0;  // the fill's frame, at 85 % of its alpha
  std::uint32_t text = 0;
  std::uint32_t arrow = 0;
  std::uint32_t arrowOutline = 0;  // the arrow's pen, at 80 % of its alpha
};
// Plain: no fill, the item's own text colour, a faint black arrow.
// Highlighted: a blue fill, near-white text and arrow. Any other state: no
// fill and a text colour of 0, with the highlighted arrow.
MenuItemColours MenuItemColoursFor(int state, std::uint32_t itemTextColour);

// The colour with its alpha replaced by the low byte of alpha.
std::uint32_t WithAlpha(std::uint32_t colour, int alpha);

// The state an item is painted in: a submenu item asked for the plain look
// while it holds its host's focus (its submenu is open) stays highlighted.
int MenuItemPaintState(int requested, bool isSubmenu, bool hasFocus);

// The text rectangle of a width x height item whose font is fontHeight
// high: from x 30, centred down by whole pixels, 12 pixels shorter on the
// right for a submenu item's arrow.
RectF MenuItemTextRect(float width, float height, float fontHeight, bool isSubmenu);

// The submenu arrow: a small triangle pointing right, its tip 5 pixels in
// from the item's right edge, 1 above the middle.
std::array<PointF, 3> MenuItemArrow(float width, float height);

// The 20 x 20 box the icon or check mark is centred on.
constexpr RectF kMenuItemIconBox{2, 1, 20, 20};
