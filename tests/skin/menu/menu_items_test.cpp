// A popup menu's item list: what AddItem records, the neutral answers for
// indices outside the list, copies that share nothing, and the shared edit
// menu's five items.
#include <gtest/gtest.h>

#include <string>

#include "skin/menu/edit_menu_items.h"
#include "skin/menu/menu_items.h"

namespace {

// A text-only AddItem gives the record's defaults: no icon, state 0, a normal item, the default
// text colour, no text effect, and a value holding an empty routine, so Command and SubmenuMenu
// both answer null.
TEST(PopupMenuItems, AddItemWithATextOnlyMakesAPlainItemThatCallsNothing) {
  PopupMenuItems menu;
  menu.AddItem("打开(&O)");
  ASSERT_EQ(menu.Items().size(), 1u);
  const MenuItemRecord& item = menu.Items()[0];
  EXPECT_EQ(item.text, "打开(&O)");
  EXPECT_TRUE(item.icon.empty());
  EXPECT_EQ(item.itemState, 0);
  EXPECT_EQ(item.itemKind, ITEM_NORMAL);
  EXPECT_EQ(item.textColour, 0xD2000000u);
  EXPECT_EQ(item.textEffect, 0);
  EXPECT_EQ(item.effectColour, 0u);
  EXPECT_EQ(item.Command(), nullptr);
  EXPECT_EQ(item.SubmenuMenu(), nullptr);
  ASSERT_NE(item.Routine(), nullptr) << "the default value is a routine";
  EXPECT_FALSE(*item.Routine()) << "and an empty one: a click calls nothing";
  // A new menu has fixed width 0, which the layout tests treat as "measure the texts".
  EXPECT_EQ(menu.FixedWidth(), 0);
}

// A record's value holds one of a command, a routine or a submenu; each accessor answers a pointer
// to its own alternative and null for the other two.
TEST(PopupMenuItems, TheValueSaysWhatAClickDoes) {
  int calls = 0;
  PopupMenuItems submenu;
  MenuItemRecord command;
  command.value = MenuCommand{88};
  MenuItemRecord routine;
  routine.value = MenuRoutine([&calls] { ++calls; });
  MenuItemRecord opens;
  opens.itemKind = ITEM_SUBMENU;
  // The submenu pointer is only compared below, never used as a menu.
  opens.value = Submenu{reinterpret_cast<PopupMenu*>(&submenu)};

  ASSERT_NE(command.Command(), nullptr);
  EXPECT_EQ(command.Command()->id, 88u);
  EXPECT_EQ(command.Routine(), nullptr);
  EXPECT_EQ(command.SubmenuMenu(), nullptr);

  ASSERT_NE(routine.Routine(), nullptr);
  (*routine.Routine())();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(routine.Command(), nullptr);

  EXPECT_EQ(opens.SubmenuMenu(), reinterpret_cast<PopupMenu*>(&submenu));
  EXPECT_EQ(opens.Command(), nullptr);
  EXPECT_EQ(opens.Routine(), nullptr);
}

// Indices are 1-based: with two items only 1 and 2 are valid, so 0, -1, 3 and 100 are all outside.
TEST(PopupMenuItems, IndicesOutsideTheListAnswerNeutrallyAndChangeNothing) {
  PopupMenuItems menu;
  MenuItemRecord record;
  record.icon = Bytes{1, 2, 3};
  record.itemState = ITEM_CHECKED;
  menu.AddItem("一", record);
  menu.AddItem("二");

  // The two-argument forms are setters; outside the list they store nothing and answer 0, an empty
  // text or an empty icon, just as the getters do.
  for (int index : {0, -1, 3, 100}) {
    SCOPED_TRACE(index);
    EXPECT_FALSE(menu.IsValidIndex(index));
    EXPECT_FALSE(menu.RemoveItem(index));
    EXPECT_EQ(menu.ItemState(index), 0);
    EXPECT_EQ(menu.ItemState(index, ITEM_DISABLED), 0);
    EXPECT_EQ(menu.ItemText(index), "");
    EXPECT_EQ(menu.ItemText(index, "x"), "");
    EXPECT_TRUE(menu.ItemIcon(index).empty());
    EXPECT_TRUE(menu.ItemIcon(index, Bytes{9}).empty());
  }
  // The loop left both items as AddItem made them, the first still holding the record's icon and
  // checked state.
  ASSERT_EQ(menu.Items().size(), 2u);
  EXPECT_EQ(menu.ItemText(1), "一");
  EXPECT_EQ(menu.ItemState(1), ITEM_CHECKED);
  EXPECT_EQ(menu.ItemIcon(1), (Bytes{1, 2, 3}));
  EXPECT_EQ(menu.ItemText(2), "二");
  EXPECT_TRUE(menu.IsValidIndex(1));
  EXPECT_TRUE(menu.IsValidIndex(2));
}

// Each setter answers the value it stored, so a write can be checked in one line.
TEST(PopupMenuItems, AccessorsStoreAndAnswerTheNewValue) {
  PopupMenuItems menu;
  menu.AddItem("一");
  menu.AddItem("二");
  menu.AddItem("三");
  EXPECT_EQ(menu.ItemState(2, ITEM_DISABLED), ITEM_DISABLED);
  EXPECT_EQ(menu.ItemState(2), ITEM_DISABLED);
  EXPECT_EQ(menu.ItemText(3, "叁"), "叁");
  EXPECT_EQ(menu.ItemIcon(1, Bytes{7, 8}), (Bytes{7, 8}));

  // RemoveItem(2) drops the middle item and answers true; the old third item is then at index 2.
  EXPECT_TRUE(menu.RemoveItem(2));
  ASSERT_EQ(menu.Items().size(), 2u);
  EXPECT_EQ(menu.ItemText(2), "叁") << "later items move up one place";
  EXPECT_EQ(menu.ItemIcon(1), (Bytes{7, 8}));

  menu.SetFixedWidth(-30);
  EXPECT_EQ(menu.FixedWidth(), -30) << "stored without any test";
  // Clear empties the list, after which index 1 is no longer valid.
  menu.Clear();
  EXPECT_TRUE(menu.Items().empty());
  EXPECT_FALSE(menu.IsValidIndex(1));
}

// A copied menu has its own items and fixed width: a text change, an icon change and an added item
// on the copy leave the original's one item untouched.
TEST(PopupMenuItems, CopiesShareNothing) {
  PopupMenuItems menu;
  MenuItemRecord record;
  record.icon = Bytes{1};
  menu.AddItem("一", record);
  menu.SetFixedWidth(120);

  PopupMenuItems copy = menu;
  copy.ItemText(1, "改");
  copy.ItemIcon(1, Bytes{2});
  copy.AddItem("二");
  // The fixed width travels with the copy.
  EXPECT_EQ(copy.FixedWidth(), 120);
  EXPECT_EQ(menu.ItemText(1), "一");
  EXPECT_EQ(menu.ItemIcon(1), (Bytes{1}));
  EXPECT_EQ(menu.Items().size(), 1u);

  // A text read out is a copy too.
  std::string text = menu.ItemText(1);
  text += "!";
  EXPECT_EQ(menu.ItemText(1), "一");
}

// AddEditMenuItems appends five items, each with state 0 and kMenuItemTextColour, and leaves the
// fixed width at 0; the separator carries an empty text and no command.
TEST(EditMenuItems, CutCopyPasteSeparatorSelectAll) {
  PopupMenuItems menu;
  AddEditMenuItems(menu);
  struct Expected {
    const char* text;
    int kind;
    int command;  // -1: no command
  };
  const Expected expected[] = {
      {"剪切(&T)", ITEM_NORMAL, 88},  // the character codes of X, C, V and A
      {"复制(&C)", ITEM_NORMAL, 67},
      {"粘贴(&P)", ITEM_NORMAL, 86},
      {"", ITEM_SEPARATOR, -1},
      {"全部选择(&A)", ITEM_NORMAL, 65},
  };
  ASSERT_EQ(menu.Items().size(), 5u);
  EXPECT_EQ(menu.FixedWidth(), 0);
  // Each item is checked against the table row at the same position; SCOPED_TRACE names the row in
  // any failure.
  for (std::size_t i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    const MenuItemRecord& item = menu.Items()[i];
    EXPECT_EQ(item.text, expected[i].text);
    EXPECT_EQ(item.itemKind, expected[i].kind);
    EXPECT_EQ(item.itemState, 0);
    EXPECT_EQ(item.textColour, kMenuItemTextColour);
    // A negative expected command marks the separator, whose value holds no command.
    if (expected[i].command < 0) {
      EXPECT_EQ(item.Command(), nullptr);
    } else {
      ASSERT_NE(item.Command(), nullptr);
      EXPECT_EQ(item.Command()->id, static_cast<std::uint32_t>(expected[i].command));
    }
  }
}

}  // namespace
