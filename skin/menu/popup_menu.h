#pragma once
// PopupMenu and the menu window it opens (see menu.h).
#include <windows.h>

#include <vector>

#include "skin/menu/menu_items.h"

class ElementSite;
class UIElement;

class PopupMenu : public PopupMenuItems {
 public:
  // Opens the menu as the root of a chain owned by owner (may be null) with
  // its top-left corner at (x, y) on the screen, or at the cursor for (0,
  // 0); returns when the whole chain has closed.
  void OpenAt(HWND owner = nullptr, int x = 0, int y = 0);
  // Opens the menu as a submenu of the menu window parent, beside the item
  // that holds parent's focus; its fixed width is not used. Returns when it
  // has closed.
  void OpenAsSubmenu(HWND parent);
  PopupMenu* Self() { return this; }
};

// Builds one menu window of items and runs its modal loop until the window
// is gone. topLevel: a root menu owned by owner, at (x, y) or, for (0, 0),
// at the cursor, kept inside the work area; otherwise a submenu of the menu
// window owner, which opens nothing when owner's host has no focus item.
// Every message of the thread is dispatched meanwhile; a quit ends the
// loop, destroys the window and is posted again once the menu's host and
// elements are released.
void RunPopupMenu(HWND owner, int x, int y, int fixedWidth, const std::vector<MenuItemRecord>& items,
                  bool topLevel);

// The element of site under the screen point (x, y); null where none is.
UIElement* ElementAtScreenPoint(const ElementSite& site, int x, int y);
// The element of the owner window's host under the cursor; null for a
// window without a host.
UIElement* ElementAtCursor(HWND owner);

// The module's shared edit menu: cut, copy, paste, a separator and select
// all (edit_menu_items.h), added by the module start-up. It lives for the
// whole process; nothing in this program opens it.
extern PopupMenu EditContextMenu;
