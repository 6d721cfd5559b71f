// The host's input dispatch: mouse, resize borders, keyboard focus, Enter
// and Space, access keys, with the host's element events raised on the way.
//
// The element events and the element handlers called here may do anything:
// destroying elements, and letting the host go (deleting it or destroying
// its window). Each such call goes through the host's RaiseEvent,
// SendToElement or Survives, and where the host did not survive, the
// dispatch returns at once without touching it. A destroyed element is
// forgotten by its host (focus, hover, pressed, access keys), and every
// element held across such a call is looked up again by its id afterwards:
// what has gone is neither sent to nor named in an event.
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

bool IsDoubleClick(WPARAM wParam) { return wParam == UIM_DBLCLK_MARKER; }

// The system moves the window until the button is released (a nested loop
// whose messages the owner's hook sees). Whether the host survived it.
bool StartDragMove(UIHost& host) {
  return host.Survives([&host] { SendMessageA(host.window, WM_NCLBUTTONDOWN, HTCAPTION, 0); });
}

bool ToggleMaximise(UIHost& host) {
  PostMessageA(host.window, WM_SYSCOMMAND, IsZoomed(host.window) ? SC_RESTORE : SC_MAXIMIZE, 0);
  return StartDragMove(host);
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
// click when it comes over the pressed element. The press is over before
// the click is sent and raised: code run by the click (a menu, a message
// box with a loop of its own) finds the host free for the next press.
void DispatchCaptured(UIHost& host, UINT message, WPARAM wParam, LPARAM lParam, int x, int y) {
  UIElement* pressed = host.pressed;
  // The events name the element the capture was for, as long as it lives.
  const ElementId pressedId = IdOf(pressed);
  if (!host.SendToElement(pressed, message, reinterpret_cast<WPARAM>(pressed), lParam)) return;
  if (message != WM_LBUTTONUP) return;
  if (!host.RaiseEvent(host.onLeftUp, pressedId, wParam, lParam)) return;
  // Ended meanwhile (the capture lost, the element gone): no click.
  if (!host.capturing) return;
  UIElement* under = HitTestElement(host.lastElement, x, y);
  const bool click = under != nullptr && under == host.pressed;
  host.EndPress();
  if (!click) return;
  if (!host.SendToElement(under, UIM_CLICK, reinterpret_cast<WPARAM>(under), lParam)) return;
  (void)host.RaiseEvent(host.onClick, pressedId, wParam, lParam);
}

// The focus moves to element by the mouse, with its notifications and
// events. Whether the host survived them.
bool FocusByMouse(UIHost& host, ElementId id, WPARAM wParam, LPARAM lParam) {
  UIElement* element = host.LiveElement(id);
  const ElementId oldId = IdOf(host.focus);
  UIElement* old = host.focus;
  host.focus = element;
  host.focusCue = nullptr;
  if (!host.SendToElement(old, UIM_KILLFOCUS, wParam, reinterpret_cast<LPARAM>(element))) return false;
  if (!host.RaiseEvent(host.onLostFocus, oldId, wParam, lParam)) return false;
  if ((element = host.LiveElement(id)) == nullptr) return true;
  if (!host.SendToElement(element, UIM_SETFOCUS, wParam, reinterpret_cast<LPARAM>(host.LiveElement(oldId))))
    return false;
  return host.RaiseEvent(host.onGotFocus, id, wParam, lParam);
}

// A left press on an element: it takes the press when it answers
// UIM_QUERYPRESS with anything but -1 or is focusable; the press then
// raises onLeftDown, moves the focus to a focusable element and takes the
// capture. A press no element takes drags the window. Whether the host
// survived it.
bool PressElement(UIHost& host, UIElement* element, WPARAM wParam, LPARAM lParam) {
  const ElementId id = element->Id();
  LRESULT answer = 0;
  if (!host.SendToElement(element, UIM_QUERYPRESS, wParam, lParam, &answer)) return false;
  if ((element = host.LiveElement(id)) == nullptr) return true;

  if (answer != -1 || element->focusable == 1) {
    if (!host.RaiseEvent(host.onLeftDown, id, wParam, lParam)) return false;
    if ((element = host.LiveElement(id)) == nullptr) return true;
    host.capturing = true;
    host.pressed = element;
    if (element->focusable == 1 && element != host.focus) {
      if (!FocusByMouse(host, id, wParam, lParam)) return false;
    }
    if (IsDoubleClick(wParam) && !host.RaiseEvent(host.onDoubleClick, id, wParam, lParam)) return false;
    // Not when the press ended meanwhile (the element went, the capture
    // was taken away).
    if (host.capturing) SetCapture(host.window);
    return true;
  }

  const std::uint32_t caption = FRAME_TITLE | FRAME_MAXIMIZE;
  if (IsDoubleClick(wParam) && (host.frameFlags & caption) == caption && element == host.titleLabel.get()) {
    if (!ToggleMaximise(host)) return false;
  }
  if (!host.capturing && host.dragMove) return StartDragMove(host);
  return true;
}

// A left press where no element is. Whether the host survived it.
bool PressFreeSpot(UIHost& host, WPARAM wParam, int y) {
  if (IsDoubleClick(wParam)) {
    if (y < kCaptionHeight && (host.frameFlags & FRAME_MAXIMIZE)) return ToggleMaximise(host);
    return true;
  }
  return !host.dragMove || StartDragMove(host);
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
  if (!host.SendToElement(element, UIM_CLICK, 0, 0)) return;
  (void)host.RaiseEvent(host.onClick, id, wParam, lParam);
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
  // SetFocus tells the window that had the focus itself: once.
  if (GetFocus() != window) SetFocus(window);
}

void UIHost::OnMouse(UINT message, WPARAM wParam, LPARAM lParam) {
  if (busy) return;
  // The border takes the message (or the host went while it did).
  if (OnResizeZone(message, lParam)) return;
  const int x = LoWordSigned(lParam);
  const int y = HiWordSigned(lParam);
  if (capturing) {
    // No hover change and no other event until the capture ends.
    DispatchCaptured(*this, message, wParam, lParam, x, y);
    return;
  }

  const ElementId id = IdOf(HitTestElement(lastElement, x, y));
  if (hover != nullptr && LiveElement(id) != hover && hover->visible == 1) {
    const ElementId leftId = hover->Id();
    if (!SendToElement(hover, UIM_MOUSELEAVE, wParam, reinterpret_cast<LPARAM>(LiveElement(id)))) return;
    if (!RaiseEvent(onMouseLeave, leftId, wParam, lParam)) return;
  }

  switch (message) {
    case WM_LBUTTONDOWN:
      // The window takes the keyboard focus: its hook sees WM_SETFOCUS.
      if (!Survives([this] { FocusHostWindow(window); })) return;
      if (id == 0) {
        if (!PressFreeSpot(*this, wParam, y)) return;
      } else if (UIElement* element = LiveElement(id)) {
        if (!PressElement(*this, element, wParam, lParam)) return;
      }
      break;
    case WM_MOUSEMOVE:
      if (LiveElement(id) != hover) {
        if (!SendToElement(LiveElement(id), UIM_MOUSEENTER, wParam, reinterpret_cast<LPARAM>(hover))) return;
        if (!RaiseEvent(onMouseEnter, id, wParam, lParam)) return;
        Tooltip(LiveElement(id));
      }
      break;
    case WM_RBUTTONDOWN:
      if (!RaiseEvent(onRightDown, id, wParam, lParam)) return;
      break;
    case WM_RBUTTONUP:
      if (!RaiseEvent(onRightUp, id, wParam, lParam)) return;
      break;
    default:
      break;  // a left release without a capture has nothing to end
  }

  // The raw message after the host's notifications: UIM_MOUSEENTER reaches
  // the element before the move that caused it.
  if (!SendToElement(LiveElement(id), message, wParam, lParam)) return;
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
    if (!SendToElement(hover, UIM_MOUSELEAVE, 0, 0)) return true;
    hover = nullptr;
  }
  // The system's sizing loop; the host has nothing more to do after it.
  if (message == WM_LBUTTONDOWN) SendMessageA(window, WM_SYSCOMMAND, SC_SIZE | zone, 0);
  return true;
}

void UIHost::OnKeyDown(UINT message, WPARAM key, LPARAM lParam) {
  UIElement* focused = focus;
  LRESULT answer = 0;
  if (!SendToElement(focused, message, key, lParam, &answer)) return;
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

void UIHost::EndPress() {
  const bool held = capturing;
  capturing = false;
  pressed = nullptr;
  // Cleared first: the WM_CAPTURECHANGED the release sends finds no press.
  if (held && window != nullptr && GetCapture() == window) ReleaseCapture();
}

int UIHost::SetAccessKey(UIElement* element, std::uint32_t key) {
  // Only an element of this host: the host forgets its own elements' keys
  // when they go, and no other's.
  if (element == nullptr || element->site != this) return 0;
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
  if (element == nullptr || element->site != this) return;
  if (element->disabled != 0 || element->visible != 1 || element->focusable != 1 ||
      element->type == ELEM_CAPTION_BUTTON || element == focus) {
    return;
  }
  const ElementId id = element->Id();
  const ElementId oldId = IdOf(focus);
  UIElement* old = focus;
  focus = element;
  focusCue = nullptr;
  if (!SendToElement(old, UIM_KILLFOCUS, 0, reinterpret_cast<LPARAM>(element))) return;
  if ((element = LiveElement(id)) == nullptr) return;
  if (showCue) focusCue = element;
  (void)SendToElement(element, UIM_SETFOCUS, 0, reinterpret_cast<LPARAM>(LiveElement(oldId)));
}
