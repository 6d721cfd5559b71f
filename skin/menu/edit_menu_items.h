#pragma once
// The items of the module's shared edit menu (EditContextMenu, popup_menu.h):
// cut, copy and paste, a separator and select all, each sending the
// character code of its usual key (X, C, V, A) as its command. The module
// start-up adds them; nothing in this program opens the menu. Portable.
#include "skin/menu/menu_items.h"

// Appends the five edit items to menu.
void AddEditMenuItems(PopupMenuItems& menu);
