#include "skin/menu/popup_menu.h"

#include <memory>

#include "skin/host/animation_frames.h"
#include "skin/host/host_input.h"
#include "skin/host/ui_host.h"
#include "skin/platform/window_styles.h"
#include "skin/menu/menu_background.h"
#include "skin/menu/menu_item_element.h"
#include "skin/menu/menu_layout.h"
#include "skin/platform/window_helpers.h"
#include "skin/popup/modal_loop.h"
#include "skin/popup/popup_window.h"

namespace {

constexpr char kMenuWindowText[] = "Ex_DirectUI_Menu";
// A menu window's skin: white, translucent, the image alone (no frame,
// region, rings or blur), no caption.
constexpr COLORREF kMenuSkinColour = 0xFFFFFF;
constexpr int kMenuAlpha = 240;
// WS_SYSMENU and the bits 0x4B0, which a menu window never keeps.
constexpr DWORD kMenuClearedStyles = 0x804B0;
constexpr int kSubmenuShowDuration = 100;

// The screen's device context with the font it has selected, in which the
// item texts are measured.
class ScreenTextMeasure {
 public:
  ScreenTextMeasure() : dc_(GetDC(nullptr)) {}
  ~ScreenTextMeasure() { ReleaseDC(nullptr, dc_); }
  ScreenTextMeasure(const ScreenTextMeasure&) = delete;
  ScreenTextMeasure& operator=(const ScreenTextMeasure&) = delete;

  int Width(const std::string& text) const {
    SIZE size{};
    GetTextExtentPoint32A(dc_, text.c_str(), static_cast<int>(text.size()), &size);
    return size.cx;
  }

 private:
  HDC dc_;
};

MenuSize MeasureMenu(const std::vector<MenuItemRecord>& items, int fixedWidth) {
  const ScreenTextMeasure screen;
  return MenuSizeFor(items, fixedWidth, [&screen](const std::string& text) { return screen.Width(text); });
}

MenuLimits WorkAreaLimits() {
  WorkArea area;
  GetWorkArea(area);
  return MenuLimitsOf(area.left, area.top, area.width, area.height);
}

AttachOptions MenuSkin() {
  AttachOptions skin;
  skin.skinColour = kMenuSkinColour;
  skin.frameFlags = 0;
  skin.alpha = kMenuAlpha;
  skin.borderStyle = BORDER_PLAIN;
  skin.fadeEffects = false;
  skin.resizable = false;
  skin.dragMove = false;
  skin.nineGrid = RECT{};
  return skin;
}

// The chain's properties of a new menu window. A root tells its owner's
// host to focus the element under the cursor (without the focus cue) and
// keeps that element for the WM_COMMAND its items send.
void MarkMenuWindow(HWND window, HWND owner, bool topLevel) {
  SetWindowProperty(window, kWindowFlagsProperty, WNDFLAG_MENU);
  if (!topLevel) {
    SetWindowProperty(window, kMenuRootProperty, WindowProperty(owner, kMenuRootProperty));
    SetWindowProperty(owner, kMenuSubProperty, reinterpret_cast<std::uintptr_t>(window));
    return;
  }
  SetWindowProperty(window, kMenuRootProperty, reinterpret_cast<std::uintptr_t>(window));
  if (owner == nullptr) return;
  const UIElement* under = ElementAtCursor(owner);
  const ElementId event = under != nullptr ? under->Id() : 0;
  SetWindowProperty(window, kMenuEventProperty, event);
  SendMessageA(owner, HostMessages().setFocus, 0, static_cast<LPARAM>(event));
}

}  // namespace

void PopupMenu::OpenAt(HWND owner, int x, int y) { RunPopupMenu(owner, x, y, FixedWidth(), Items(), true); }

void PopupMenu::OpenAsSubmenu(HWND parent) { RunPopupMenu(parent, 0, 0, 0, Items(), false); }

UIElement* ElementAtScreenPoint(const ElementSite& site, int x, int y) {
  RECT rect{};
  if (!GetWindowRect(site.Window(), &rect)) return nullptr;
  return site.ElementAt(x - rect.left, y - rect.top);
}

UIElement* ElementAtCursor(HWND owner) {
  // The owner is a window of the caller's: its host is found through it.
  const UIHost* host = HostOfWindow(owner);
  if (host == nullptr) return nullptr;
  POINT cursor{};
  GetCursorPos(&cursor);
  return ElementAtScreenPoint(*host, cursor.x, cursor.y);
}

void RunPopupMenu(HWND owner, int x, int y, int fixedWidth, const std::vector<MenuItemRecord>& items,
                  bool topLevel) {
  // A submenu opens beside the item that holds its parent menu's focus;
  // without one nothing is made at all.
  const UIHost* parentHost = topLevel ? nullptr : HostOfWindow(owner);
  const UIElement* opener = parentHost != nullptr ? parentHost->FocusedElement() : nullptr;
  RECT parentRect{};
  if (!topLevel && (opener == nullptr || !GetWindowRect(owner, &parentRect))) return;

  const MenuSize size = MeasureMenu(items, fixedWidth);
  MenuPlace place{x, y, false};
  if (!topLevel) {
    place = SubmenuBeside(parentRect.left, parentRect.top, parentRect.right, opener->rect, size, WorkAreaLimits());
  } else if (x == 0 && y == 0) {
    POINT cursor{};
    GetCursorPos(&cursor);
    place = RootMenuAtCursor(cursor.x, cursor.y, size, WorkAreaLimits());
  }

  // Declared before everything the window uses: a quit the loop takes is
  // posted again once the host and the items are released.
  PendingQuit quit;
  UIHost host;
  std::vector<std::unique_ptr<MenuItemElement>> elements;

  UIWindowOptions windowOptions;
  windowOptions.x = place.x;
  windowOptions.y = place.y;
  windowOptions.width = size.width;
  windowOptions.height = size.height;
  windowOptions.style = WS_POPUP;
  windowOptions.extendedStyle = WS_EX_TOPMOST | WS_EX_TOOLWINDOW;
  const HWND window = CreateUIWindow(owner, kMenuWindowText, windowOptions);
  if (window == nullptr) return;
  MarkMenuWindow(window, owner, topLevel);

  host.SetBackgroundDrawnHandler(PaintMenuBackground);
  if (!host.Attach(window, MenuSkin())) {
    DestroyWindow(window);
    return;
  }
  host.SetMessageHook(PopupWindowHook);
  ClearStyleBit(window, kMenuClearedStyles);
  // A submenu is wiped away toward the parent it came from.
  if (!topLevel) host.SetCloseAnimation(place.flipped ? ANIM_WIPE_FROM_LEFT : ANIM_WIPE_FROM_RIGHT);

  const std::vector<RectF> rects = MenuItemRects(items, size.width);
  for (std::size_t i = 0; i < items.size(); ++i) {
    const RectF& r = rects[i];
    auto element = std::make_unique<MenuItemElement>();
    element->Create(host, static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.width),
                    static_cast<int>(r.height), items[i]);
    if (items[i].itemState == ITEM_DISABLED) element->Disabled(1);
    elements.push_back(std::move(element));
  }

  if (topLevel) {
    host.ShowAnimated(ANIM_NONE);
  } else {
    host.ShowAnimated(place.flipped ? ANIM_WIPE_FROM_RIGHT : ANIM_WIPE_FROM_LEFT, kSubmenuShowDuration);
  }
  SetForegroundWindow(window);
  RunModalLoop(window, quit);
}
