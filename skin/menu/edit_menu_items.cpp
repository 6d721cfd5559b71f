/*
 * Fills a menu with four command items and one separator, in a fixed order.
 */
#include "skin/menu/edit_menu_items.h"

namespace {

MenuItemRecord Command(std::uint32_t id) {
  MenuItemRecord record;
  record.value = MenuCommand{id};
  return record;
}

MenuItemRecord Separator() {
  MenuItemRecord record;
  record.itemKind = ITEM_SEPARATOR;
  return record;
}

}  // namespace

void AddEditMenuItems(PopupMenuItems& menu) {
  menu.AddItem("剪切(&T)", Command('X'));
  menu.AddItem("复制(&C)", Command('C'));
  menu.AddItem("粘贴(&P)", Command('V'));
  // Only the separator's kind is set, and its label is empty.
  menu.AddItem("", Separator());
  menu.AddItem("全部选择(&A)", Command('A'));
}
