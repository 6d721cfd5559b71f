#pragma once
// MenuItemElement: one item of a popup-menu window (menu/popup_menu.h).
//
// It paints its item: a separator line, or the text (its "&" hidden, the
// access key underlined, cut with an ellipsis, never wrapped) with the
// highlight while the mouse is over it, the submenu arrow, and the check
// mark or the item's icon. It carries out its item: a click on a plain
// item hides its menu, closes the whole chain from its root and then sends
// the command to the chain's owner (WM_COMMAND) or calls the item's
// routine, while the chain still exists; a submenu item opens its submenu
// after 500 ms of hover or 100 ms after a click, and hovering another item
// for 500 ms (or clicking another submenu item) closes an open submenu
// unless the cursor has gone over it; a submenu item that closed it then
// opens its own once the other has gone.
//
// In a menu window the site's focused element is the item whose submenu is
// open, which keeps its highlight; the items mark it themselves (HoldFocus),
// without focus notifications. The element's timer (its id) serves the hover and
// click delays; it fires once. A submenu's modal loop runs inside the
// timer handling of the item that opened it.
#include <windows.h>

#include "skin/elements/text_element.h"
#include "skin/menu/menu_item_look.h"
#include "skin/menu/menu_items.h"

class MenuItemElement : public TextElement {
 public:
  MenuItemElement() = default;

  // Takes a copy of record, makes the item's string format (one line,
  // ellipsis, "&" shown as an underline) and creates the base element
  // (ELEM_MENU_ITEM, focusable, no fade timer) at the top level of the menu
  // window's site; its created notification registers the access key and paints
  // the item. Returns the handle, or 0 when the base refuses (the format is
  // released then). An element already created is returned untouched.
  UIElement* Create(ElementSite& site, int x, int y, int width, int height, const MenuItemRecord& record,
                    int visible = 1);

  // Always -1: bound routines and the host's own handling still run.
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

  // A copy of the item; the setter stores a copy of record (its colours and
  // effect become the element's) and repaints nothing.
  MenuItemRecord Item() const;
  MenuItemRecord Item(const MenuItemRecord& record);

  // Draws the item plain (MENU_ITEM_PLAIN) or highlighted.
  void Paint(int newState);

  // Sends UIM_SIBLINGNOTICE (0, this element) to every other menu item of
  // the list it lies in.
  void NotifySiblings();

  // --- the record (the font, format, text colour and effect are
  // TextElement's; the item's own colours live there while it is shown) ---
  MenuItemRecord item;
  int state = MENU_ITEM_PLAIN;  // the state last painted

 protected:
  void Remeasure() override {}

 private:
  void TakeColours(const MenuItemRecord& record);
  void OnMouseEnter();
  void OnClick();
  void OnTimer();
};
