// A popup menu's size, its place on the screen and its items' rectangles,
// by tables of cases.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "skin/menu/edit_menu_items.h"
#include "skin/menu/menu_layout.h"

namespace {

// Builds a record with only a text and a kind; every other field keeps its default.
MenuItemRecord Item(const std::string& text, int kind = ITEM_NORMAL) {
  MenuItemRecord record;
  record.text = text;
  record.itemKind = kind;
  return record;
}

// Texts measure as listed; any other text is a test error.
MenuTextWidth Widths(std::map<std::string, int> widths, std::vector<std::string>* asked = nullptr) {
  // The map is copied into the lambda, so the measurer outlives the caller's map; asked, when
  // given, must outlive every call.
  return [widths, asked](const std::string& text) {
    if (asked) asked->push_back(text);
    const auto found = widths.find(text);
    // An unexpected text fails the test but still measures 0, so the layout call can finish.
    EXPECT_NE(found, widths.end()) << "measured unexpectedly: " << text;
    return found == widths.end() ? 0 : found->second;
  };
}

TEST(MenuSize, WidthFromFixedWidthOrTextsAndHeightFromItemKinds) {
  // The empty text is listed at 0 should a separator be measured;
  // MeasuresEachWholeTextButNoSeparator shows none is.
  const std::map<std::string, int> widths{{"短", 40}, {"最长的一项(&L)", 100}, {"子菜单", 60}, {"", 0}};
  const std::vector<MenuItemRecord> plain{Item("短"), Item("最长的一项(&L)"), Item("", ITEM_SEPARATOR)};
  const std::vector<MenuItemRecord> withSubmenu{Item("短"), Item("最长的一项(&L)"), Item("子菜单", ITEM_SUBMENU)};
  // Kind 7 is none of the named kinds; it is sized like a normal item, 16 + 22 = 38 high and 100 +
  // 50 = 150 wide.
  const std::vector<MenuItemRecord> oddKind{Item("最长的一项(&L)", 7)};
  struct Case {
    const char* name;
    const std::vector<MenuItemRecord>* items;
    int fixedWidth;
    MenuSize expected;
  };
  // For plain: 16 + 2 × 22 + 3 = 63 high and 100 + 50 = 150 wide; with a submenu, 16 + 3 × 22 = 82
  // high and 100 + 50 + 15 = 165 wide. A nonzero fixed width replaces the width, raised to 50 when
  // lower, and leaves the height alone.
  const Case cases[] = {
      // 16 + 22 per item + 3 per separator; widest text + 50.
      {"texts", &plain, 0, {150, 16 + 2 * 22 + 3}},
      {"a submenu adds 15 for its arrow", &withSubmenu, 0, {165, 16 + 3 * 22}},
      {"any other kind is laid out as a plain item", &oddKind, 0, {150, 38}},
      {"a fixed width below 50 counts as 50", &plain, 30, {50, 63}},
      {"negative ones too", &withSubmenu, -5, {50, 82}},
      {"exactly 50", &plain, 50, {50, 63}},
      {"a fixed width is the width, no 15 for a submenu", &withSubmenu, 200, {200, 82}},
      {"narrower than the texts", &plain, 60, {60, 63}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> asked;
    const MenuSize size = MenuSizeFor(*c.items, c.fixedWidth, Widths(widths, &asked));
    EXPECT_EQ(size.width, c.expected.width);
    EXPECT_EQ(size.height, c.expected.height);
    // With a fixed width no text is measured, so asked stays empty.
    if (c.fixedWidth != 0) {
      EXPECT_TRUE(asked.empty()) << "a fixed width measures nothing";
    }
  }
}

// The access-key "&" is part of the measured text, and the separator's "-" is never passed to the
// measurer.
TEST(MenuSize, MeasuresEachWholeTextButNoSeparator) {
  std::vector<std::string> asked;
  const std::vector<MenuItemRecord> items{Item("剪切(&T)"), Item("-", ITEM_SEPARATOR), Item("全部选择(&A)")};
  MenuSizeFor(items, 0, Widths({{"剪切(&T)", 50}, {"全部选择(&A)", 80}}, &asked));
  EXPECT_EQ(asked, (std::vector<std::string>{"剪切(&T)", "全部选择(&A)"})) << "\"&\" included";
}

// Every text measures 100, so the width is 150; the height is 16 + 4 × 22 + 3 = 107.
TEST(MenuSize, TheEditMenuIs107HighWithItsItemsAt8_30_52_74And77) {
  PopupMenuItems menu;
  AddEditMenuItems(menu);
  const MenuSize size = MenuSizeFor(menu.Items(), 0, [](const std::string&) { return 100; });
  EXPECT_EQ(size.height, 107);
  EXPECT_EQ(size.width, 150);

  const std::vector<RectF> rects = MenuItemRects(menu.Items(), size.width);
  // Items sit 8 in and 8 down, each 150 - 16 = 134 wide and 22 high; the separator is indented to
  // x 33, 150 - 40 = 110 wide and 3 high. Each y is the previous y plus the previous height: 8,
  // 30, 52, 74, 77.
  const std::vector<RectF> expected{
      {8, 8, 134, 22}, {8, 30, 134, 22}, {8, 52, 134, 22}, {33, 74, 110, 3}, {8, 77, 134, 22}};
  EXPECT_EQ(rects.size(), expected.size());
  for (std::size_t i = 0; i < rects.size() && i < expected.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(rects[i], expected[i]);
  }
  // The items end 8 pixels above the bottom.
  EXPECT_EQ(rects.back().y + rects.back().height, size.height - 8);
}

TEST(MenuPlacement, LimitsAreTheWorkAreasEdges) {
  // The arguments are left, top, width and height; right is left + width and bottom is top +
  // height.
  const MenuLimits origin = MenuLimitsOf(0, 0, 1024, 740);
  EXPECT_EQ(origin.left, 0);
  EXPECT_EQ(origin.top, 0);
  EXPECT_EQ(origin.right, 1024);
  EXPECT_EQ(origin.bottom, 740);
  // A work area that does not start at (0, 0): its edges, not its size
  // less its offset.
  const MenuLimits shifted = MenuLimitsOf(100, 40, 1000, 700);
  EXPECT_EQ(shifted.left, 100);
  EXPECT_EQ(shifted.top, 40);
  EXPECT_EQ(shifted.right, 1100);
  EXPECT_EQ(shifted.bottom, 740);
}

TEST(MenuPlacement, RootMenuAtTheCursorStaysInsideTheWorkArea) {
  const MenuSize size{150, 107};
  struct Case {
    const char* name;
    MenuLimits limits;
    int cursorX, cursorY;
    int x, y;
  };
  const MenuLimits screen = MenuLimitsOf(0, 0, 1024, 740);
  const MenuLimits shifted = MenuLimitsOf(100, 50, 1000, 700);  // right 1100, bottom 750
  // Screen right 1024, bottom 740: at x 879 the menu's right edge less 5 is 879 + 150 - 5 = 1024,
  // still inside, so x stays; at 880 it is 1025, and the menu moves left of the cursor to 880 -
  // 150 = 730. Downward, 633 + 107 = 740 fits, while 634 + 107 = 741 does not and the menu moves
  // up to 634 - 107 + 5 = 532. In the shifted area the limits are 1100 and 750 instead.
  const Case cases[] = {
      {"room everywhere", screen, 140, 500, 140, 500},
      {"too far right and down", screen, 950, 700, 800, 598},
      {"right edge less 5 just on the limit", screen, 879, 633, 879, 633},
      {"one pixel past it", screen, 880, 634, 730, 532},
      {"shifted area: room up to its own right edge", shifted, 800, 600, 800, 600},
      {"shifted area: past its right edge", shifted, 1000, 600, 850, 600},
      {"shifted area: past its bottom edge", shifted, 300, 650, 300, 548},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const MenuPlace place = RootMenuAtCursor(c.cursorX, c.cursorY, size, c.limits);
    EXPECT_EQ(place.x, c.x);
    EXPECT_EQ(place.y, c.y);
    // Placed at the cursor, the menu is not reported flipped in any of these cases.
    EXPECT_FALSE(place.flipped);
  }
}

TEST(MenuPlacement, AMenuThatFitsIsNeverMovedPastTheLeftOrTopEdge) {
  // Menus that fit the work area but not on either side of the cursor (or
  // of the parent): moved left or up, they stop at the left or top edge.
  const MenuLimits screen = MenuLimitsOf(0, 0, 1024, 740);
  const MenuLimits shifted = MenuLimitsOf(100, 50, 1000, 700);  // right 1100, bottom 750
  const MenuSize tall{150, 600};
  const MenuSize wide{700, 107};
  struct Case {
    const char* name;
    MenuSize size;
    MenuLimits limits;
    int cursorX, cursorY;
    int x, y;
  };
  // Tall: 400 - 600 + 5 = -195, raised to the top edge 0; from 595 the move gives exactly 0. Wide:
  // 600 + 700 - 5 = 1295 passes 1024, so x becomes 600 - 700 = -100, raised to 0. In the shifted
  // area the floors are its top 50 and left 100.
  const Case roots[] = {
      {"tall, moved up: at the top edge", tall, screen, 140, 400, 140, 0},
      {"tall, up to the top edge exactly", tall, screen, 140, 595, 140, 0},
      {"tall, shifted area: at its own top edge", tall, shifted, 300, 400, 300, 50},
      {"wide, moved left: at the left edge", wide, screen, 600, 300, 0, 300},
      {"wide, shifted area: at its own left edge", wide, shifted, 700, 300, 100, 300},
      {"both", MenuSize{700, 600}, screen, 600, 400, 0, 0},
  };
  for (const Case& c : roots) {
    SCOPED_TRACE(c.name);
    const MenuPlace place = RootMenuAtCursor(c.cursorX, c.cursorY, c.size, c.limits);
    EXPECT_EQ(place.x, c.x);
    EXPECT_EQ(place.y, c.y);
    // Moved up, the menu's bottom still reaches the cursor's row, e.g. 0 + 600 ≥ 400.
    EXPECT_GE(place.y + c.size.height, c.cursorY) << "it still reaches the cursor";
  }

  // A submenu whose parent spans x 300 to 450 from y 100, opened by the
  // item at y 30 (22 high).
  const RectF item{8, 30, 134, 22};
  struct SubCase {
    const char* name;
    MenuSize size;
    MenuLimits limits;
    int parentLeft, parentRight;
    int x, y;
    bool flipped;
  };
  // The tall submenu would end 7 below the item, at 100 + 30 + 22 + 7 = 159, so its top would be
  // 159 - 600 = -441, raised to 0 or to the shifted top 80. The wide one does not fit right of the
  // parent (440 + 700 - 5 > 1024), so it flips to 300 - 700 + 10 = -390, raised to 0 or 250, at y
  // 100 + 30 - 7 = 123.
  const SubCase submenus[] = {
      {"tall, moved up: at the top edge", tall, MenuLimitsOf(0, 0, 1024, 600), 300, 450, 440, 0, false},
      {"tall, shifted area: at its own top edge", tall, MenuLimitsOf(0, 80, 1024, 620), 300, 450, 440, 80,
       false},
      {"wide, flipped: at the left edge", wide, screen, 300, 450, 0, 123, true},
      {"wide, shifted area: at its own left edge", wide, MenuLimitsOf(250, 0, 800, 740), 300, 450, 250, 123,
       true},
  };
  for (const SubCase& c : submenus) {
    SCOPED_TRACE(c.name);
    const MenuPlace place = SubmenuBeside(c.parentLeft, 100, c.parentRight, item, c.size, c.limits);
    EXPECT_EQ(place.x, c.x);
    EXPECT_EQ(place.y, c.y);
    EXPECT_EQ(place.flipped, c.flipped);
  }
}

TEST(MenuPlacement, SubmenuBesideTheItemThatOpensIt) {
  const MenuSize size{150, 107};
  const RectF item{8, 30, 134, 22};
  struct Case {
    const char* name;
    MenuLimits limits;
    int parentLeft, parentTop, parentRight;
    int x, y;
    bool flipped;
  };
  const MenuLimits screen = MenuLimitsOf(0, 0, 1024, 768);
  // To the right: x = parentRight - 10 = 440 and y = parentTop + item.y - 7 = 223. Flipped: x =
  // parentLeft - 150 + 10 = 660. From parentRight 889, x 879 ends at 879 + 150 - 5 = 1024, just
  // inside. From parentTop 700 the menu would end at 723 + 107 = 830 > 768, so it is moved up to
  // end at 700 + 30 + 22 + 7 = 759, top 652. With the shifted right edge 1100, 940 + 150 - 5 fits.
  const Case cases[] = {
      {"to the right, 7 above the item", screen, 300, 200, 450, 440, 223, false},
      {"flipped to the left", screen, 800, 200, 950, 660, 223, true},
      {"right edge less 5 just on the limit", screen, 800, 200, 889, 879, 223, false},
      {"moved up to end 7 below the item", screen, 300, 700, 450, 440, 652, false},
      {"both", screen, 800, 700, 950, 660, 652, true},
      {"shifted area: room up to its own right edge", MenuLimitsOf(100, 0, 1000, 768), 800, 200, 950, 940, 223,
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const MenuPlace place = SubmenuBeside(c.parentLeft, c.parentTop, c.parentRight, item, size, c.limits);
    EXPECT_EQ(place.x, c.x);
    EXPECT_EQ(place.y, c.y);
    EXPECT_EQ(place.flipped, c.flipped);
  }
}

}  // namespace
