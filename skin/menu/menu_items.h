#pragma once
// The items of a popup menu: what each item shows and does, and the list a
// PopupMenu keeps of them. Portable (no windows.h), tested natively.
//
// An item's value is one typed value: the command identifier a click sends
// to the menu's owner as WM_COMMAND, the routine a click calls, or the
// submenu the item opens. A record owns its text and icon; it never owns
// the submenu it names. Every record a menu or a menu item keeps is its own
// copy.
#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "runtime/bytes.h"

class PopupMenu;

// Item kinds (`itemKind`). Any other value is laid out and drawn like
// ITEM_NORMAL and does nothing when clicked.
constexpr int ITEM_NORMAL = 0;
constexpr int ITEM_SEPARATOR = 1;
constexpr int ITEM_SUBMENU = 2;
// Item states (`itemState`); any other value is plain.
constexpr int ITEM_CHECKED = 4;    // the check mark is shown instead of the icon
constexpr int ITEM_DISABLED = -1;  // the item's element is disabled

// Black at alpha 210 (ARGB): the text colour of an item given none.
constexpr std::uint32_t kMenuItemTextColour = 0xD2000000;

// A click sends WM_COMMAND with this identifier to the owner of the chain.
struct MenuCommand {
  std::uint32_t id = 0;
};
// A click calls this routine; an empty one calls nothing.
using MenuRoutine = std::function<void()>;
// The menu an ITEM_SUBMENU item opens; not owned by the item.
struct Submenu {
  PopupMenu* menu = nullptr;
};
// What an item does. By default an empty routine: the click closes the
// chain and calls nothing.
using MenuItemValue = std::variant<MenuRoutine, MenuCommand, Submenu>;

struct MenuItemRecord {
  std::string text;        // GBK; the character after the first "&" is the access key
  Bytes icon;              // an encoded picture for the 20 x 20 icon box; empty = none
  int itemState = 0;       // ITEM_CHECKED, ITEM_DISABLED or plain
  int itemKind = ITEM_NORMAL;
  MenuItemValue value;
  std::uint32_t textColour = kMenuItemTextColour;  // ARGB, plain state
  int textEffect = 0;      // TEXT_NONE, TEXT_GLOW or TEXT_SHADOW
  std::uint32_t effectColour = 0;

  // The command a click sends; null when the item does something else.
  const MenuCommand* Command() const { return std::get_if<MenuCommand>(&value); }
  // The routine a click calls; null when the item does something else.
  const MenuRoutine* Routine() const { return std::get_if<MenuRoutine>(&value); }
  // The menu the item opens; null when it names none.
  PopupMenu* SubmenuMenu() const;
};

// A menu's items and its width setting. Indices start at 1; an index
// outside 1 .. count is answered with a neutral value and changes nothing.
class PopupMenuItems {
 public:
  // Appends an item with text and the rest of record (whose own text is
  // replaced).
  void AddItem(const std::string& text, MenuItemRecord record = {});
  // True after removing the item (later items move up one place).
  bool RemoveItem(int index);
  void Clear();
  // The item's state, after storing value; 0 for an invalid index.
  int ItemState(int index) const;
  int ItemState(int index, int value);
  // A copy of the item's text, after storing text; "" for an invalid index.
  std::string ItemText(int index) const;
  std::string ItemText(int index, const std::string& text);
  // A copy of the item's icon, after storing bytes; empty for an invalid
  // index.
  Bytes ItemIcon(int index) const;
  Bytes ItemIcon(int index, const Bytes& bytes);
  bool IsValidIndex(int index) const;
  // 0: the width follows the item texts; any other value is the width
  // itself (below 50, negative ones included, counts as 50). Not checked.
  void SetFixedWidth(int value) { fixedWidth_ = value; }
  int FixedWidth() const { return fixedWidth_; }
  const std::vector<MenuItemRecord>& Items() const { return items_; }

 private:
  MenuItemRecord* Find(int index);
  const MenuItemRecord* Find(int index) const;

  std::vector<MenuItemRecord> items_;
  int fixedWidth_ = 0;
};
