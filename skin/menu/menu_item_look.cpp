/*
 * Works out a menu item's colours, text rectangle and submenu arrow from plain numbers. The
 * element picks the state with MenuItemPaintState, then asks for that state's colours.
 */
#include "skin/menu/menu_item_look.h"

namespace {

constexpr std::uint32_t kHighlightFill = 0xE63086C6;
constexpr std::uint32_t kHighlightText = 0xF0FFFFFF;
constexpr std::uint32_t kPlainArrow = 0x78000000;
constexpr std::uint32_t kHighlightArrow = 0xE6FFFFFF;

constexpr float kTextLeft = 30;
constexpr float kArrowRoom = 12;

// The colour with its alpha scaled and truncated.
std::uint32_t ScaledAlpha(std::uint32_t colour, double factor) {
  // The alpha is truncated: kHighlightFill's 230 times 0.85 is 195.5, which gives 195.
  return WithAlpha(colour, static_cast<int>((colour >> 24) * factor));
}

}  // namespace

std::uint32_t WithAlpha(std::uint32_t colour, int alpha) {
  // Only the low byte of alpha survives, so 256 becomes 0 and -1 becomes 255.
  return (colour & 0x00FFFFFFu) | (static_cast<std::uint32_t>(alpha) & 0xFFu) << 24;
}

MenuItemColours MenuItemColoursFor(int state, std::uint32_t itemTextColour) {
  MenuItemColours colours;
  if (state == MENU_ITEM_PLAIN) {
    colours.text = itemTextColour;
    colours.arrow = kPlainArrow;
  } else {
    colours.arrow = kHighlightArrow;
    if (state == MENU_ITEM_HIGHLIGHTED) {
      colours.fill = kHighlightFill;
      colours.outline = ScaledAlpha(kHighlightFill, 0.85);
      colours.text = kHighlightText;
    }
  }
  // Derived last, so it follows whichever arrow colour the state chose.
  colours.arrowOutline = ScaledAlpha(colours.arrow, 0.8);
  return colours;
}

int MenuItemPaintState(int requested, bool isSubmenu, bool hasFocus) {
  if (requested == MENU_ITEM_PLAIN && isSubmenu && hasFocus) return MENU_ITEM_HIGHLIGHTED;
  return requested;
}

RectF MenuItemTextRect(float width, float height, float fontHeight, bool isSubmenu) {
  // The offset is truncated to whole pixels: a height of 24 with a 15-pixel font gives 4.5, so 4.
  const float offset = static_cast<float>(static_cast<int>((height - fontHeight) / 2));
  const float arrowRoom = isSubmenu ? kArrowRoom : 0;
  // The rectangle's height is height minus offset, so it runs down to the item's bottom edge.
  return RectF{kTextLeft, offset, width - kTextLeft - arrowRoom, height - offset};
}

std::array<PointF, 3> MenuItemArrow(float width, float height) {
  const float middle = height / 2;
  return {PointF{width - 8, middle - 4.5f}, PointF{width - 5, middle - 1}, PointF{width - 8, middle + 2.5f}};
}
