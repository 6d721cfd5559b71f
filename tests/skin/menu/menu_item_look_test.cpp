// The menu item's look: colours per state, the state painted, the text
// rectangle and the submenu arrow.
#include <gtest/gtest.h>

#include "skin/menu/menu_item_look.h"

namespace {

// Plain has no fill and no outline, its text is the item's own colour, and its arrow is faint
// black; highlighted fills in blue and outlines in the same blue at alpha 0xC3 (195). Any other
// state, 5 here, gets no fill, outline or text colour but the highlighted arrow colours.
TEST(MenuItemLook, ColoursOfEachState) {
  const std::uint32_t itemText = 0xD2000000;
  struct Case {
    int state;
    MenuItemColours expected;
  };
  const Case cases[] = {
      {MENU_ITEM_PLAIN, {0, 0, itemText, 0x78000000, 0x60000000}},
      {MENU_ITEM_HIGHLIGHTED, {0xE63086C6, 0xC33086C6, 0xF0FFFFFF, 0xE6FFFFFF, 0xB8FFFFFF}},
      {5, {0, 0, 0, 0xE6FFFFFF, 0xB8FFFFFF}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.state);
    const MenuItemColours colours = MenuItemColoursFor(c.state, itemText);
    EXPECT_EQ(colours.fill, c.expected.fill);
    EXPECT_EQ(colours.outline, c.expected.outline);
    EXPECT_EQ(colours.text, c.expected.text);
    EXPECT_EQ(colours.arrow, c.expected.arrow);
    EXPECT_EQ(colours.arrowOutline, c.expected.arrowOutline);
  }
  EXPECT_EQ(MenuItemColoursFor(MENU_ITEM_PLAIN, 0x80FF0000).text, 0x80FF0000u) << "the item's own colour";
}

// Keeps the low 24 bits and sets the top byte to alpha & 0xFF, so 0x1FF gives 0xFF.
TEST(MenuItemLook, WithAlphaReplacesTheTopByteByAlphasLowByte) {
  EXPECT_EQ(WithAlpha(0xE63086C6, 195), 0xC33086C6u);
  EXPECT_EQ(WithAlpha(0x00123456, 0x1FF), 0xFF123456u);
  EXPECT_EQ(WithAlpha(0xFF123456, 0), 0x00123456u);
}

// Only a plain request for a submenu item that holds the focus is raised to highlighted, and a
// highlighted request is never lowered.
TEST(MenuItemLook, AnOpenSubmenusItemStaysHighlighted) {
  struct Case {
    int requested;
    bool submenu, focus;
    int painted;
  };
  const Case cases[] = {
      {MENU_ITEM_PLAIN, true, true, MENU_ITEM_HIGHLIGHTED},
      {MENU_ITEM_PLAIN, true, false, MENU_ITEM_PLAIN},
      {MENU_ITEM_PLAIN, false, true, MENU_ITEM_PLAIN},
      {MENU_ITEM_HIGHLIGHTED, false, false, MENU_ITEM_HIGHLIGHTED},
      {MENU_ITEM_HIGHLIGHTED, true, true, MENU_ITEM_HIGHLIGHTED},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MenuItemPaintState(c.requested, c.submenu, c.focus), c.painted)
        << c.requested << " " << c.submenu << " " << c.focus;
  }
}

TEST(MenuItemLook, TextRectangleAndArrowOfA200By22Item) {
  // A 13-pixel font: (22 - 13) / 2 = 4.5, truncated to 4.
  EXPECT_EQ(MenuItemTextRect(200, 22, 13, false), (RectF{30, 4, 170, 18}));
  // With the arrow the width shrinks by 12, from 170 to 158; top is (22 - font) / 2 truncated, and
  // height is 22 - top, so a 16-pixel font gives top 3 and height 19.
  EXPECT_EQ(MenuItemTextRect(200, 22, 13, true), (RectF{30, 4, 158, 18}));
  EXPECT_EQ(MenuItemTextRect(200, 22, 12.5f, false), (RectF{30, 4, 170, 18}));
  EXPECT_EQ(MenuItemTextRect(150, 22, 16, false), (RectF{30, 3, 120, 19}));

  // The arrow for 200 x 22 is a right-pointing triangle 3 wide and 7 tall, with its tip at (195,
  // 10).
  const auto arrow = MenuItemArrow(200, 22);
  EXPECT_EQ(arrow[0].x, 192);
  EXPECT_EQ(arrow[0].y, 6.5f);
  EXPECT_EQ(arrow[1].x, 195) << "the tip";
  EXPECT_EQ(arrow[1].y, 10);
  EXPECT_EQ(arrow[2].x, 192);
  EXPECT_EQ(arrow[2].y, 13.5f);
}

}  // namespace
