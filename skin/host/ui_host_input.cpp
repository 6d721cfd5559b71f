// The host's input dispatch: mouse, resize borders, keyboard focus, Enter
// and Space, access keys, with the host's element events raised on the way.
//
// The element events and the element handlers called here may do anything,
// destroying elements included. A destroyed element is forgotten by its
// host (focus, hover, pressed, access keys), and every element held across
// such a call is looked up again by its id afterwards: what has gone is
// neither sent to nor named in an event.
#include <windows.h>

#include <algorithm>
#include <unordered_set>

#include "skin/element/element_messages.h"
#include "skin/element/ui_element.h"
#include "skin/elements/ui_label.h"
#include "skin/host/host_input.h"
#include "skin/host/ui_host.h"

namespace {

// Press and release within this many pixels of the top are on the caption.
constexpr int kCaptionHeight = 30;

ElementId IdOf(const UIElement* element) { return element ? element->Id() : 0; }

// Raises one of the host's element events for the element id names, or for
// no element when id is 0; nothing when the element has gone or no routine
// is set. The routine may replace itself while it runs: a copy is called.
void Raise(const UIHost& host, const ElementEventHandler& hook, ElementId id, WPARAM wParam, LPARAM lParam) {
  if (!hook) return;
  UIElement* element = host.LiveElement(id);
  if (id != 0 && element == nullptr) return;
  const ElementEventHandler routine = hook;
  routine(host.window, element, wParam, lParam, element ? element->type : 0);
}

bool IsDoubleClick(WPARAM wParam) { return wParam == UIM_DBLCLK_MARKER; }

// The system moves the window until the button is released (a nested loop).
void StartDragMove(HWND window) { SendMessageA(window, WM_NCLBUTTONDOWN, HTCAPTION, 0); }

void ToggleMaximise(HWND window) {
  PostMessageA(window, WM_SYSCOMMAND, IsZoomed(window) ? SC_RESTORE : SC_MAXIMIZE, 0);
  StartDragMove(window);
}

LPCSTR SizingCursor(int zone) {
  switch (zone) {
    case RESIZE_TOP_LEFT:
    case RESIZE_BOTTOM_RIGHT: return reinterpret_cast<LPCSTR>(IDC_SIZENWSE);
    case RESIZE_TOP_RIGHT:
    case RESIZE_BOTTOM_LEFT: return reinterpret_cast<LPCSTR>(IDC_SIZENESW);
    case RESIZE_TOP:
    case RESIZE_BOTTOM: return reinterpret_cast<LPCSTR>(IDC_SIZENS);
    default: return reinterpret_cast<LPCSTR>(IDC_SIZEWE);
  }
}

// Every mouse message of a capture goes to the pressed element, its wParam
// replaced by that element; the left release ends the capture, with a
// click when it comes over the pressed element.
void DispatchCaptured(UIHost& host, UINT message, WPARAM wParam, LPARAM lParam, int x, int y) {
  UIElement* pressed = host.pressed;
  ElementSend(pressed, message, reinterpret_cast<WPARAM>(pressed), lParam);
  if (message != WM_LBUTTONUP) return;
  // The event names the pressed element (the one the capture was for).
  const ElementId pressedId = IdOf(host.pressed);
  Raise(host, host.onLeftUp, pressedId, wParam, lParam);
  ReleaseCapture();
  UIElement* under = HitTestElement(host.lastElement, x, y);
  if (under != nullptr && under == host.pressed) {
    ElementSend(under, UIM_CLICK, reinterpret_cast<WPARAM>(under), lParam);
    Raise(host, host.onClick, pressedId, wParam, lParam);
  }
  host.capturing = false;
  host.pressed = nullptr;
}

// A left press on an element: it takes the press when it answers
// UIM_QUERYPRESS with anything but -1 or is focusable; the press then
// raises onLeftDown, moves the focus to a focusable element and takes the
// capture. A press no element takes drags the window.
void PressElement(UIHost& host, UIElement* element, WPARAM wParam, LPARAM lParam) {
  const ElementId id = element->Id();
  const LRESULT answer = ElementSend(element, UIM_QUERYPRESS, wParam, lParam);
  if ((element = host.LiveElement(id)) == nullptr) return;

  if (answer != -1 || element->focusable == 1) {
    Raise(host, host.onLeftDown, id, wParam, lParam);
    if ((element = host.LiveElement(id)) == nullptr) return;
    host.capturing = true;
    host.pressed = element;
    if (element->focusable == 1 && element != host.focus) {
      const ElementId oldId = IdOf(host.focus);
      UIElement* old = host.focus;
      host.focus = element;
      host.focusCue = nullptr;
      ElementSend(old, UIM_KILLFOCUS, wParam, reinterpret_cast<LPARAM>(element));
      Raise(host, host.onLostFocus, oldId, wParam, lParam);
      if ((element = host.LiveElement(id)) == nullptr) return;
      ElementSend(element, UIM_SETFOCUS, wParam, reinterpret_cast<LPARAM>(host.LiveElement(oldId)));
      Raise(host, host.onGotFocus, id, wParam, lParam);
    }
    if (IsDoubleClick(wParam)) Raise(host, host.onDoubleClick, id, wParam, lParam);
    // Not when the element went meanwhile: its host gave the capture up.
    if (host.capturing) SetCapture(host.window);
    return;
  }

  const std::uint32_t caption = FRAME_TITLE | FRAME_MAXIMIZE;
  if (IsDoubleClick(wParam) && (host.frameFlags & caption) == caption && element == host.titleLabel.get()) {
    ToggleMaximise(host.window);
  }
  if (!host.capturing && host.dragMove) StartDragMove(host.window);
}

// A left press where no element is.
void PressFreeSpot(UIHost& host, WPARAM wParam, int y) {
  if (IsDoubleClick(wParam)) {
    if (y < kCaptionHeight && (host.frameFlags & FRAME_MAXIMIZE)) ToggleMaximise(host.window);
  } else if (host.dragMove) {
    StartDragMove(host.window);
  }
}

// Tab: the next element after the focus (after the first element when none
// has it) that can take the focus, wrapping to the top-level list's start.
void FocusNextByTab(UIHost& host) {
  UIElement* start = host.focus ? host.focus : host.firstElement;
  if (start == nullptr) return;
  UIElement* candidate = start == host.lastElement ? host.firstElement : start->nextSibling;
  std::unordered_set<UIElement*> visited;
  for (;;) {
    if (candidate == nullptr) candidate = host.firstElement;
    // Back at the focus, or round everything reachable: nothing to move to.
    if (candidate == host.focus || !visited.insert(candidate).second) return;
    if (candidate->visible != 0 && candidate->focusable != 0 && candidate->type != ELEM_CAPTION_BUTTON &&
        candidate->disabled != 1) {
      host.FocusElement(candidate, true);
      return;
    }
    candidate = candidate->nextSibling;
  }
}

// Sends a click (UIM_CLICK 0, 0) to an enabled, visible element and raises
// onClick for it.
void ClickByKeyboard(UIHost& host, UIElement* element, WPARAM wParam, LPARAM lParam) {
  const ElementId id = element->Id();
  ElementSend(element, UIM_CLICK, 0, 0);
  Raise(host, host.onClick, id, wParam, lParam);
}

bool TakesKeyboardClick(const UIElement* element) {
  return element != nullptr && element->visible == 1 && element->disabled == 0;
}

}  // namespace

int ResizeZoneAt(LPARAM lParam, int width, int height) {
  const ResizeZone zone = ResizeZoneFor(LoWordSigned(lParam), HiWordSigned(lParam), width, height);
  if (zone != RESIZE_NONE) SetCursor(LoadCursorA(nullptr, SizingCursor(zone)));
  return zone;
}

UIElement* HitTestElement(UIElement* start, int x, int y) {
  // Later siblings are drawn over earlier ones, so they are tried first.
  for (UIElement* element = start; element != nullptr; element = element->prevSibling) {
    if (element->visible != 1 || element->disabled != 0) continue;
    if (!PointInRectF(element->rect, x, y)) continue;
    UIElement* child = HitTestElement(element->lastChild, x, y);
    return child ? child : element;
  }
  return nullptr;
}

BOOL TrackMouseLeave(HWND window, DWORD flags) {
  TRACKMOUSEEVENT request{sizeof(TRACKMOUSEEVENT), flags, window, 0};
  return TrackMouseEvent(&request);
}

void FocusHostWindow(HWND window) {
  const HWND focused = GetFocus();
  if (focused == window) return;
  if (focused) SendMessageA(focused, WM_KILLFOCUS, 0, 0);
  SetFocus(window);
}

void UIHost::OnMouse(UINT message, WPARAM wParam, LPARAM lParam) {
  if (busy) return;
  if (OnResizeZone(message, lParam)) return;
  const int x = LoWordSigned(lParam);
  const int y = HiWordSigned(lParam);
  if (capturing) {
    // No hover change and no other event until the capture ends.
    DispatchCaptured(*this, message, wParam, lParam, x, y);
    return;
  }

  UIElement* under = HitTestElement(lastElement, x, y);
  const ElementId id = IdOf(under);
  if (hover != nullptr && hover != under && hover->visible == 1) {
    const ElementId leftId = hover->Id();
    ElementSend(hover, UIM_MOUSELEAVE, wParam, reinterpret_cast<LPARAM>(under));
    Raise(*this, onMouseLeave, leftId, wParam, lParam);
  }

  switch (message) {
    case WM_LBUTTONDOWN:
      FocusHostWindow(window);
      if (id == 0) {
        PressFreeSpot(*this, wParam, y);
      } else if (UIElement* element = LiveElement(id)) {
        PressElement(*this, element, wParam, lParam);
      }
      break;
    case WM_MOUSEMOVE:
      if (LiveElement(id) != hover) {
        ElementSend(LiveElement(id), UIM_MOUSEENTER, wParam, reinterpret_cast<LPARAM>(hover));
        Raise(*this, onMouseEnter, id, wParam, lParam);
        Tooltip(LiveElement(id));
      }
      break;
    case WM_RBUTTONDOWN:
      Raise(*this, onRightDown, id, wParam, lParam);
      break;
    case WM_RBUTTONUP:
      Raise(*this, onRightUp, id, wParam, lParam);
      break;
    default:
      break;  // a left release without a capture has nothing to end
  }

  // The raw message after the host's notifications: UIM_MOUSEENTER reaches
  // the element before the move that caused it.
  UIElement* element = LiveElement(id);
  ElementSend(element, message, wParam, lParam);
  hover = LiveElement(id);
}

bool UIHost::OnResizeZone(UINT message, LPARAM lParam) {
  if (!resizable || capturing || (message != WM_MOUSEMOVE && message != WM_LBUTTONDOWN) || IsZoomed(window)) {
    return false;
  }
  const int zone = ResizeZoneAt(lParam, size.width, size.height);
  if (zone == RESIZE_NONE) return false;
  // The border takes the mouse from the element (no onMouseLeave here).
  if (hover != nullptr) {
    ElementSend(hover, UIM_MOUSELEAVE, 0, 0);
    hover = nullptr;
  }
  if (message == WM_LBUTTONDOWN) SendMessageA(window, WM_SYSCOMMAND, SC_SIZE | zone, 0);
  return true;
}

void UIHost::OnKeyDown(UINT message, WPARAM key, LPARAM lParam) {
  UIElement* focused = focus;
  const LRESULT answer = ElementSend(focused, message, key, lParam);
  if (focused != nullptr && answer != -1) return;  // the focused element used the key
  if (key == VK_TAB) {
    FocusNextByTab(*this);  // forward only: Shift is not looked at
  } else if (key == VK_RETURN || key == VK_SPACE) {
    if (TakesKeyboardClick(focus)) ClickByKeyboard(*this, focus, 0, 0);
  }
}

void UIHost::OnSysKeyDown(WPARAM key, LPARAM lParam) {
  for (const AccessKeyEntry& entry : accessKeys) {
    // Hidden and disabled elements are passed over; the search goes on.
    if (AccessKeyMatches(entry.key, key) && TakesKeyboardClick(entry.element)) {
      ClickByKeyboard(*this, entry.element, key, lParam);
      return;
    }
  }
}

int UIHost::SetAccessKey(UIElement* element, std::uint32_t key) {
  // Only an element of this host: the host forgets its own elements' keys
  // when they go, and no other's.
  if (element == nullptr || element->host != this) return 0;
  auto entry = std::find_if(accessKeys.begin(), accessKeys.end(),
                            [element](const AccessKeyEntry& e) { return e.element == element; });
  if (key != 0) {
    if (entry != accessKeys.end()) {
      entry->key = key;
    } else {
      accessKeys.push_back(AccessKeyEntry{element, key});
    }
  } else if (entry != accessKeys.end()) {
    accessKeys.erase(entry);
  }
  return 1;
}

void UIHost::FocusElement(UIElement* element, bool showCue) {
  if (element == nullptr || element->host != this) return;
  if (element->disabled != 0 || element->visible != 1 || element->focusable != 1 ||
      element->type == ELEM_CAPTION_BUTTON || element == focus) {
    return;
  }
  const ElementId id = element->Id();
  const ElementId oldId = IdOf(focus);
  UIElement* old = focus;
  focus = element;
  focusCue = nullptr;
  ElementSend(old, UIM_KILLFOCUS, 0, reinterpret_cast<LPARAM>(element));
  if ((element = LiveElement(id)) == nullptr) return;
  if (showCue) focusCue = element;
  ElementSend(element, UIM_SETFOCUS, 0, reinterpret_cast<LPARAM>(LiveElement(oldId)));
}
