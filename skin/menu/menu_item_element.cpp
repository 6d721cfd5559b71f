#include "skin/menu/menu_item_element.h"

#include <array>
#include <utility>

#include "runtime/loaded_image.h"
#include "skin/element/element_paint.h"
#include "skin/menu/popup_menu.h"
#include "skin/paint/image_drawing.h"
#include "skin/paint/painting.h"
#include "skin/platform/skin_pictures.h"
#include "skin/popup/popup_window.h"
#include "skin/text/text.h"

namespace {

constexpr int kEllipsisTrimming = 3;  // StringTrimmingEllipsisCharacter
// How long the mouse rests on an item before its timer acts, and how soon
// a clicked submenu item opens its submenu.
constexpr int kHoverDelay = 500;
constexpr int kClickDelay = 100;
// How soon a submenu item that has closed another item's open submenu
// looks again: that submenu goes as soon as its loop gets to the close,
// and then the item opens its own, with no second wait.
constexpr int kRetryDelay = USER_TIMER_MINIMUM;

}  // namespace

UIElement* MenuItemElement::Create(ElementSite& home, int x, int y, int width, int height, const MenuItemRecord& record,
                                   int visible) {
  if (cell != nullptr) return cell;
  item = record;
  TextOptions options;
  options.visible = visible;
  TakeTextOptions(options, MakeElementFormat(0, kEllipsisTrimming, kHotkeyPrefixShow));
  TakeColours(record);
  return CreateOrRelease(home, MakeRectF(x, y, width, height), ELEM_MENU_ITEM, visible, 1, 0);
}

LRESULT MenuItemElement::HandleMessage(UINT message, WPARAM, LPARAM) {
  switch (message) {
    case UIN_CREATED:
      RegisterAccessKey(this, item.text);
      Paint(MENU_ITEM_PLAIN);
      break;
    case UIN_DESTROYED:
      item = MenuItemRecord{};
      ReleaseFontAndFormat();
      break;
    case UIM_MOUSEENTER:
      OnMouseEnter();
      break;
    case UIM_MOUSELEAVE:
      Paint(MENU_ITEM_PLAIN);
      break;
    case UIM_CLICK:
      OnClick();
      break;
    case WM_TIMER:
      OnTimer();
      break;
    default:
      break;
  }
  return -1;
}

MenuItemRecord MenuItemElement::Item() const {
  MenuItemRecord copy = item;
  copy.textColour = textColour;
  copy.textEffect = textEffect;
  copy.effectColour = effectColour;
  return copy;
}

MenuItemRecord MenuItemElement::Item(const MenuItemRecord& record) {
  item = record;
  TakeColours(record);
  return Item();
}

void MenuItemElement::TakeColours(const MenuItemRecord& record) {
  textColour = record.textColour;
  textEffect = record.textEffect;
  effectColour = record.effectColour;
}

void MenuItemElement::Paint(int newState) {
  PaintContext context;
  if (!BeginPaint(context)) return;
  GpGraphics* g = context.graphics;
  const float w = rect.width;
  const float h = rect.height;

  // The state is noted before EndPaint: its repair runs at once, and code
  // it reaches may let the menu's host, and this item with it, go.
  if (item.itemKind == ITEM_SEPARATOR) {
    DrawLine(g, kMenuSeparatorColour, 0, 1, w - 3, 1);
    state = newState;
    EndPaint(context);
    return;
  }

  const bool isSubmenu = item.itemKind == ITEM_SUBMENU;
  const int painted = MenuItemPaintState(newState, isSubmenu, HasFocus() != 0);
  const MenuItemColours colours = MenuItemColoursFor(painted, textColour);
  if (colours.fill != 0) {
    FillRectF(g, RectF{0, 0, w, h}, colours.fill);
    DrawBorder(g, RectF{0, 0, w, h}, colours.outline);
  }

  const RectF textRect = MenuItemTextRect(w, h, FontHeightOf(g, font.get()), isSubmenu);
  DrawTextWithEffect(g, textRect, AnsiToWide(item.text), font.get(), colours.text, format.get(), textEffect,
                     effectColour);

  if (isSubmenu) {
    std::array<Gdiplus::PointF, 3> arrow;
    const auto corners = MenuItemArrow(w, h);
    for (std::size_t i = 0; i < arrow.size(); ++i) arrow[i] = Gdiplus::PointF(corners[i].x, corners[i].y);
    FillPolygon(g, arrow.data(), static_cast<int>(arrow.size()), colours.arrow);
    DrawPolygon(g, arrow.data(), static_cast<int>(arrow.size()), colours.arrowOutline);
  }

  const Bytes icon = item.itemState == ITEM_CHECKED ? MenuCheckImage() : item.icon;
  if (!icon.empty()) {
    SetClipRect(g, kMenuItemIconBox, Gdiplus::CombineModeReplace);
    LoadedImage image = LoadImageFromBytes(icon);
    DrawImageAt(g, image.get(), kMenuItemIconBox, true);
    DisposeImage(image);
    ResetClip(g);
  }

  state = painted;
  EndPaint(context);
}

void MenuItemElement::NotifySiblings() {
  UIElement* sibling = parent.element() != nullptr ? parent.element()->firstChild
                                                   : (site != nullptr ? site->FirstTopLevel() : nullptr);
  for (; sibling != nullptr; sibling = sibling->nextSibling) {
    if (sibling != this && sibling->type == ELEM_MENU_ITEM) {
      ElementSend(sibling, UIM_SIBLINGNOTICE, 0, reinterpret_cast<LPARAM>(this));
    }
  }
}

void MenuItemElement::OnMouseEnter() {
  // The item of an open submenu gives up its highlight to the item entered.
  if (UIElement* held = site->FocusedElement()) {
    site->HoldFocus(nullptr);
    ElementSend(held, UIM_MOUSELEAVE, 0, 0);
  }
  Paint(MENU_ITEM_HIGHLIGHTED);
  StartElementTimer(window, this, kHoverDelay);
}

void MenuItemElement::OnClick() {
  if (item.itemKind == ITEM_SUBMENU) {
    site->HoldHover(this);
    StartElementTimer(window, this, kClickDelay);
    return;
  }
  if (item.itemKind != ITEM_NORMAL) return;

  // Taken first: what the item does may change the item.
  const MenuItemValue value = item.value;
  ShowWindow(window, SW_HIDE);
  const HWND root = WindowPropertyWindow(window, kMenuRootProperty);
  const HWND owner = GetParent(root);
  SetForegroundWindow(owner);
  // The chain goes when the loop gets to this; the command and the routine
  // run while it still exists.
  PostMessageA(root, WM_CLOSE, 0, 0);
  if (const MenuCommand* command = std::get_if<MenuCommand>(&value)) {
    SendMessageA(owner, WM_COMMAND, command->id, static_cast<LPARAM>(WindowProperty(root, kMenuEventProperty)));
  } else if (const MenuRoutine* routine = std::get_if<MenuRoutine>(&value); routine != nullptr && *routine) {
    (*routine)();
  }
}

void MenuItemElement::OnTimer() {
  KillTimer(window, Id());
  const HWND menuWindow = window;
  const HWND sub = WindowPropertyWindow(menuWindow, kMenuSubProperty);
  const ElementId opener = WindowProperty(menuWindow, kMenuActProperty);
  if (IsWindow(sub)) {
    POINT cursor{};
    GetCursorPos(&cursor);
    if (WindowFromPoint(cursor) == sub) {
      // Back over the open submenu: its item takes the highlight again.
      if (UIElement* act = site->LiveElement(opener)) {
        site->HoldFocus(act);
        ElementSend(act, UIM_MOUSELEAVE, 0, 0);
      }
    } else {
      const UIElement* under = ElementAtScreenPoint(*site, cursor.x, cursor.y);
      if ((under != nullptr ? under->Id() : 0) != opener) {
        SetForegroundWindow(GetParent(sub));
        PostMessageA(sub, WM_CLOSE, 0, 0);
        // A submenu item still under the mouse opens its own submenu once
        // the other has gone; this call runs inside that submenu's loop, so
        // it cannot open it here.
        if (site->HoveredElement() == this && item.itemKind == ITEM_SUBMENU) {
          StartElementTimer(menuWindow, this, kRetryDelay);
        }
      }
    }
    return;
  }
  if (site->HoveredElement() != this || item.itemKind != ITEM_SUBMENU) return;
  site->HoldFocus(this);
  Paint(MENU_ITEM_PLAIN);  // highlighted: it holds the focus now
  SetWindowProperty(menuWindow, kMenuActProperty, Id());
  // Runs the submenu's loop; this element may be destroyed by the time it
  // returns, so nothing follows.
  if (PopupMenu* submenu = item.SubmenuMenu()) submenu->OpenAsSubmenu(menuWindow);
}
