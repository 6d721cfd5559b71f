#pragma once
// menu/: the module's popup menus, and this folder's main header.
//
// May include: skin/popup/, skin/host/, skin/elements/, skin/element/,
// skin/paint/, skin/text/, skin/platform/, runtime/, resources/.
// (The order of all folders is tools/layers.txt.)
//
// - popup_menu.h: PopupMenu (a list of items and a width setting that can
//   be opened as a root menu or as a submenu), RunPopupMenu, which builds
//   one menu window with its host and item elements and runs its modal
//   loop, and the shared edit menu EditContextMenu.
// - menu_item_element.h: MenuItemElement, the element that shows one item
//   in a menu window (highlight, text, arrow, check mark or icon), opens
//   and closes submenus from its hover timer and carries out a click;
//   menu_item_look.h: its colours, text rectangle and arrow as arithmetic.
// - menu_background.h: the menu window's rounded panel, shadow and strip.
// - menu_items.h: the item records and the item list (portable);
//   menu_layout.h: sizes and placement (portable); edit_menu_items.h: the
//   edit menu's items (portable).
//
// A menu chain is a root menu and at most one open submenu per level, each
// window owned by the one it was opened from and each running its own loop
// inside its parent's. The host and elements of a menu window belong to the
// RunPopupMenu call that made them and are released when it returns, after
// the window is gone. A record never owns the submenu it names.
#include "skin/menu/edit_menu_items.h"
#include "skin/menu/menu_background.h"
#include "skin/menu/menu_item_element.h"
#include "skin/menu/menu_items.h"
#include "skin/menu/menu_layout.h"
#include "skin/menu/popup_menu.h"
