/*
 * Keeps a menu's item records in a vector addressed by 1-based indices. Every accessor goes
 * through Find, which turns an index into a slot pointer or null. An out-of-range index therefore
 * yields 0, an empty string or empty bytes and changes nothing. Each setter overload returns the
 * value it has just stored.
 */
#include "skin/menu/menu_items.h"

#include <utility>

// Null both when the value holds a routine or a command and when the Submenu names no menu.
PopupMenu* MenuItemRecord::SubmenuMenu() const {
  const Submenu* submenu = std::get_if<Submenu>(&value);
  return submenu != nullptr ? submenu->menu : nullptr;
}

void PopupMenuItems::AddItem(const std::string& text, MenuItemRecord record) {
  // Whatever text the record arrived with is replaced by the text argument.
  record.text = text;
  items_.push_back(std::move(record));
}

bool PopupMenuItems::RemoveItem(int index) {
  if (!IsValidIndex(index)) return false;
  // Index 1 erases element 0; with items A, B, C, removing index 2 leaves A, C.
  items_.erase(items_.begin() + (index - 1));
  return true;
}

void PopupMenuItems::Clear() { items_.clear(); }

int PopupMenuItems::ItemState(int index) const {
  const MenuItemRecord* item = Find(index);
  return item != nullptr ? item->itemState : 0;
}

int PopupMenuItems::ItemState(int index, int value) {
  MenuItemRecord* item = Find(index);
  if (item == nullptr) return 0;
  item->itemState = value;
  return item->itemState;
}

std::string PopupMenuItems::ItemText(int index) const {
  const MenuItemRecord* item = Find(index);
  return item != nullptr ? item->text : std::string();
}

std::string PopupMenuItems::ItemText(int index, const std::string& text) {
  MenuItemRecord* item = Find(index);
  if (item == nullptr) return std::string();
  item->text = text;
  return item->text;
}

Bytes PopupMenuItems::ItemIcon(int index) const {
  const MenuItemRecord* item = Find(index);
  return item != nullptr ? item->icon : Bytes();
}

Bytes PopupMenuItems::ItemIcon(int index, const Bytes& bytes) {
  MenuItemRecord* item = Find(index);
  if (item == nullptr) return Bytes();
  item->icon = bytes;
  return item->icon;
}

bool PopupMenuItems::IsValidIndex(int index) const {
  // Index 0 and negatives fail the first test, so the cast never sees a negative value; with 3
  // items, 3 is valid and 4 is not.
  return index >= 1 && static_cast<std::size_t>(index) <= items_.size();
}

MenuItemRecord* PopupMenuItems::Find(int index) {
  // Converts the 1-based index to a slot, so index 1 maps to items_[0].
  return IsValidIndex(index) ? &items_[static_cast<std::size_t>(index - 1)] : nullptr;
}

const MenuItemRecord* PopupMenuItems::Find(int index) const {
  return IsValidIndex(index) ? &items_[static_cast<std::size_t>(index - 1)] : nullptr;
}
