// The module start-up fills the shared edit menu.
#include <gtest/gtest.h>

#include "skin/menu/popup_menu.h"

namespace {

TEST(EditContextMenu, TheModuleStartUpAddedItsFiveItems) {
  // The test environment ran UIModuleInit before any test.
  ASSERT_EQ(EditContextMenu.Items().size(), 5u);
  EXPECT_EQ(EditContextMenu.ItemText(1), "剪切(&T)");
  EXPECT_EQ(EditContextMenu.Items()[3].itemKind, ITEM_SEPARATOR);
  EXPECT_EQ(EditContextMenu.ItemText(5), "全部选择(&A)");
  ASSERT_NE(EditContextMenu.Items()[4].Command(), nullptr);
  EXPECT_EQ(EditContextMenu.Items()[4].Command()->id, 65u);
  EXPECT_EQ(EditContextMenu.FixedWidth(), 0);
}

}  // namespace
