// The host's input dispatch and focus (see host_input.h): mouse, resize
// borders, keyboard focus, Enter and Space, access keys, with the host's
// element events raised on the way.
#include "skin/host/host_input.h"

#include <algorithm>
#include <unordered_set>

#include "skin/element/element_messages.h"
#include "skin/element/ui_element.h"
#include "skin/host/ui_host.h"

namespace {

// Press and release within this many pixels of the top are on the caption.
constexpr int kCaptionHeight = 30;

ElementId IdOf(const UIElement* element) { return element ? element->Id() : 0; }

bool IsDoubleClick(WPARAM wParam) { return wParam == UIM_DBLCLK_MARKER; }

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

// The system moves the window until the button is released (a nested loop
// whose messages the owner's hook sees). Whether the host survived it.
bool HostInput::StartDragMove() {
  UIHost& host = host_;
  return host.Survives([&host] { SendMessageA(host.Window(), WM_NCLBUTTONDOWN, HTCAPTION, 0); });
}

bool HostInput::ToggleMaximise() {
  const HWND window = host_.Window();
  PostMessageA(window, WM_SYSCOMMAND, IsZoomed(window) ? SC_RESTORE : SC_MAXIMIZE, 0);
  return StartDragMove();
}

// Every mouse message of a capture goes to the pressed element, its wParam
// replaced by that element; the left release ends the capture, with a
// click when it comes over the pressed element. The press is over before
// the click is sent and raised: code run by the click (a menu, a message
// box with a loop of its own) finds the host free for the next press.
void HostInput::DispatchCaptured(UINT message, WPARAM wParam, LPARAM lParam, int x, int y) {
  UIHost& host = host_;
  UIElement* pressed = pressed_;
  // The events name the element the capture was for, as long as it lives.
  const ElementId pressedId = IdOf(pressed);
  if (!host.SendToElement(pressed, message, reinterpret_cast<WPARAM>(pressed), lParam)) return;
  if (message != WM_LBUTTONUP) return;
  if (!host.RaiseEvent(HostEvent::LeftUp, pressedId, wParam, lParam)) return;
  // Ended meanwhile (the capture lost, the element gone): no click.
  if (!capturing_) return;
  UIElement* under = HitTestElement(host.LastTopLevel(), x, y);
  const bool click = under != nullptr && under == pressed_;
  EndPress();
  if (!click) return;
  if (!host.SendToElement(under, UIM_CLICK, reinterpret_cast<WPARAM>(under), lParam)) return;
  (void)host.RaiseEvent(HostEvent::Click, pressedId, wParam, lParam);
}

// The focus moves to element by the mouse, with its notifications and
// events. Whether the host survived them.
bool HostInput::FocusByMouse(ElementId id, WPARAM wParam, LPARAM lParam) {
  UIHost& host = host_;
  UIElement* element = host.LiveElement(id);
  const ElementId oldId = IdOf(focus_);
  UIElement* old = focus_;
  focus_ = element;
  focusCue_ = nullptr;
  if (!host.SendToElement(old, UIM_KILLFOCUS, wParam, reinterpret_cast<LPARAM>(element))) return false;
  if (!host.RaiseEvent(HostEvent::LostFocus, oldId, wParam, lParam)) return false;
  if ((element = host.LiveElement(id)) == nullptr) return true;
  if (!host.SendToElement(element, UIM_SETFOCUS, wParam, reinterpret_cast<LPARAM>(host.LiveElement(oldId))))
    return false;
  return host.RaiseEvent(HostEvent::GotFocus, id, wParam, lParam);
}

// A left press on an element: it takes the press when it answers
// UIM_QUERYPRESS with anything but -1 or is focusable; the press then
// raises onLeftDown, moves the focus to a focusable element and takes the
// capture. A press no element takes drags the window. Whether the host
// survived it.
//
// The press is marked before onLeftDown runs: code run from the events (a
// menu or a message box opened from onLeftDown, a loop that takes the
// release) may end it, by the release, WM_CANCELMODE, deactivation or
// another window taking the capture, and must find it to end it. The
// capture is taken last, only for a press still going on.
bool HostInput::PressElement(UIElement* element, WPARAM wParam, LPARAM lParam) {
  UIHost& host = host_;
  const ElementId id = element->Id();
  LRESULT answer = 0;
  if (!host.SendToElement(element, UIM_QUERYPRESS, wParam, lParam, &answer)) return false;
  if ((element = host.LiveElement(id)) == nullptr) return true;

  if (answer != -1 || element->focusable == 1) {
    capturing_ = true;
    pressed_ = element;
    // Before this press the capture was nobody's or another window's
    // (a press arrives at the window that holds the capture, if any).
    const HWND captureBefore = GetCapture();
    if (!host.RaiseEvent(HostEvent::LeftDown, id, wParam, lParam)) return false;
    if ((element = host.LiveElement(id)) == nullptr) return true;
    if (element->focusable == 1 && element != focus_) {
      if (!FocusByMouse(id, wParam, lParam)) return false;
    }
    if (IsDoubleClick(wParam) && !host.RaiseEvent(HostEvent::DoubleClick, id, wParam, lParam)) return false;
    TakeCaptureForPress(captureBefore);
    return true;
  }

  const std::uint32_t caption = FRAME_TITLE | FRAME_MAXIMIZE;
  if (IsDoubleClick(wParam) && (host.skin().frameFlags() & caption) == caption && host.caption().IsTitle(element)) {
    if (!ToggleMaximise()) return false;
  }
  if (!capturing_ && host.skin().dragMove()) return StartDragMove();
  return true;
}

// The capture for a press the events left going on. The host had not
// taken it yet, so a window that took it meanwhile told the host nothing:
// the press is over then, and the capture stays with that window.
void HostInput::TakeCaptureForPress(HWND captureBefore) {
  if (!capturing_) return;  // ended meanwhile: the element went, the release came, ...
  const HWND window = host_.Window();
  const HWND captureNow = GetCapture();
  if (captureNow != nullptr && captureNow != window && captureNow != captureBefore) {
    EndPress();
    return;
  }
  SetCapture(window);
}

// A left press where no element is. Whether the host survived it.
bool HostInput::PressFreeSpot(WPARAM wParam, int y) {
  if (IsDoubleClick(wParam)) {
    if (y < kCaptionHeight && (host_.skin().frameFlags() & FRAME_MAXIMIZE)) return ToggleMaximise();
    return true;
  }
  return !host_.skin().dragMove() || StartDragMove();
}

// Tab: the next element after the focus (after the first element when none
// has it) that can take the focus, wrapping to the top-level list's start.
void HostInput::FocusNextByTab() {
  UIElement* first = host_.FirstTopLevel();
  UIElement* start = focus_ ? focus_ : first;
  if (start == nullptr) return;
  UIElement* candidate = start == host_.LastTopLevel() ? first : start->nextSibling;
  std::unordered_set<UIElement*> visited;
  for (;;) {
    if (candidate == nullptr) candidate = first;
    // Back at the focus, or round everything reachable: nothing to move to.
    if (candidate == focus_ || !visited.insert(candidate).second) return;
    if (candidate->visible != 0 && candidate->focusable != 0 && candidate->type != ELEM_CAPTION_BUTTON &&
        candidate->disabled != 1) {
      FocusElement(candidate, true);
      return;
    }
    candidate = candidate->nextSibling;
  }
}

// Sends a click (UIM_CLICK 0, 0) to an enabled, visible element and raises
// onClick for it.
void HostInput::ClickByKeyboard(UIElement* element, WPARAM wParam, LPARAM lParam) {
  const ElementId id = element->Id();
  UIHost& host = host_;
  if (!host.SendToElement(element, UIM_CLICK, 0, 0)) return;
  (void)host.RaiseEvent(HostEvent::Click, id, wParam, lParam);
}

void HostInput::OnMouse(UINT message, WPARAM wParam, LPARAM lParam) {
  UIHost& host = host_;
  if (host.Busy()) return;
  // The border takes the message (or the host went while it did).
  if (OnResizeZone(message, lParam)) return;
  const int x = LoWordSigned(lParam);
  const int y = HiWordSigned(lParam);
  if (capturing_) {
    // No hover change and no other event until the capture ends.
    DispatchCaptured(message, wParam, lParam, x, y);
    return;
  }

  const ElementId id = IdOf(HitTestElement(host.LastTopLevel(), x, y));
  if (hover_ != nullptr && host.LiveElement(id) != hover_ && hover_->visible == 1) {
    const ElementId leftId = hover_->Id();
    if (!host.SendToElement(hover_, UIM_MOUSELEAVE, wParam, reinterpret_cast<LPARAM>(host.LiveElement(id))))
      return;
    if (!host.RaiseEvent(HostEvent::MouseLeave, leftId, wParam, lParam)) return;
  }

  switch (message) {
    case WM_LBUTTONDOWN:
      // The window takes the keyboard focus: its hook sees WM_SETFOCUS.
      if (!host.Survives([&host] { FocusHostWindow(host.Window()); })) return;
      if (id == 0) {
        if (!PressFreeSpot(wParam, y)) return;
      } else if (UIElement* element = host.LiveElement(id)) {
        if (!PressElement(element, wParam, lParam)) return;
      }
      break;
    case WM_MOUSEMOVE:
      if (host.LiveElement(id) != hover_) {
        if (!host.SendToElement(host.LiveElement(id), UIM_MOUSEENTER, wParam, reinterpret_cast<LPARAM>(hover_)))
          return;
        if (!host.RaiseEvent(HostEvent::MouseEnter, id, wParam, lParam)) return;
        host.Tooltip(host.LiveElement(id));
      }
      break;
    case WM_RBUTTONDOWN:
      if (!host.RaiseEvent(HostEvent::RightDown, id, wParam, lParam)) return;
      break;
    case WM_RBUTTONUP:
      if (!host.RaiseEvent(HostEvent::RightUp, id, wParam, lParam)) return;
      break;
    default:
      break;  // a left release without a capture has nothing to end
  }

  // The raw message after the host's notifications: UIM_MOUSEENTER reaches
  // the element before the move that caused it.
  if (!host.SendToElement(host.LiveElement(id), message, wParam, lParam)) return;
  hover_ = host.LiveElement(id);
}

bool HostInput::OnResizeZone(UINT message, LPARAM lParam) {
  UIHost& host = host_;
  if (!host.skin().resizable() || capturing_ || (message != WM_MOUSEMOVE && message != WM_LBUTTONDOWN) ||
      IsZoomed(host.Window())) {
    return false;
  }
  const HostSize size = host.surfaces().size();
  const int zone = ResizeZoneAt(lParam, size.width, size.height);
  if (zone == RESIZE_NONE) return false;
  // The border takes the mouse from the element (no onMouseLeave here).
  if (hover_ != nullptr) {
    if (!host.SendToElement(hover_, UIM_MOUSELEAVE, 0, 0)) return true;
    hover_ = nullptr;
  }
  // The system's sizing loop; the host has nothing more to do after it.
  if (message == WM_LBUTTONDOWN) SendMessageA(host.Window(), WM_SYSCOMMAND, SC_SIZE | zone, 0);
  return true;
}

void HostInput::OnKeyDown(UINT message, WPARAM key, LPARAM lParam) {
  UIElement* focused = focus_;
  LRESULT answer = 0;
  if (!host_.SendToElement(focused, message, key, lParam, &answer)) return;
  if (focused != nullptr && answer != -1) return;  // the focused element used the key
  if (key == VK_TAB) {
    FocusNextByTab();  // forward only: Shift is not looked at
  } else if (key == VK_RETURN || key == VK_SPACE) {
    if (TakesKeyboardClick(focus_)) ClickByKeyboard(focus_, 0, 0);
  }
}

void HostInput::OnSysKeyDown(WPARAM key, LPARAM lParam) {
  for (const AccessKeyEntry& entry : accessKeys_) {
    // Hidden and disabled elements are passed over; the search goes on.
    if (AccessKeyMatches(entry.key, key) && TakesKeyboardClick(entry.element)) {
      ClickByKeyboard(entry.element, key, lParam);
      return;
    }
  }
}

void HostInput::TrackLeave() {
  if (!trackingMouse_) trackingMouse_ = TrackMouseLeave(host_.Window(), TME_LEAVE) != FALSE;
}

void HostInput::OnMouseLeave(WPARAM wParam, LPARAM lParam) {
  trackingMouse_ = false;
  if (hover_ != nullptr) {
    const ElementId left = hover_->Id();
    if (!host_.SendToElement(hover_, UIM_MOUSELEAVE, wParam, lParam)) return;
    if (!host_.RaiseEvent(HostEvent::MouseLeave, left, 0, 0)) return;
    hover_ = nullptr;
  }
  // The capture goes with the mouse; a press it held for ends without a
  // click, as on deactivation. A capture another window holds (its own
  // press) is left alone.
  EndPress();
}

void HostInput::EndPress() {
  const bool held = capturing_;
  capturing_ = false;
  pressed_ = nullptr;
  // Cleared first: the WM_CAPTURECHANGED the release sends finds no press.
  if (held) ReleaseOwnCapture();
}

void HostInput::ReleaseOwnCapture() const {
  // Another window's capture is that window's press: not the host's to end.
  const HWND window = host_.Window();
  if (window != nullptr && GetCapture() == window) ReleaseCapture();
}

int HostInput::SetAccessKey(UIElement* element, std::uint32_t key) {
  // Only an element of this host: the host forgets its own elements' keys
  // when they go, and no other's.
  if (element == nullptr || element->site != &host_) return 0;
  auto entry = std::find_if(accessKeys_.begin(), accessKeys_.end(),
                            [element](const AccessKeyEntry& e) { return e.element == element; });
  if (key != 0) {
    if (entry != accessKeys_.end()) {
      entry->key = key;
    } else {
      accessKeys_.push_back(AccessKeyEntry{element, key});
    }
  } else if (entry != accessKeys_.end()) {
    accessKeys_.erase(entry);
  }
  return 1;
}

void HostInput::FocusElement(UIElement* element, bool showCue) {
  UIHost& host = host_;
  if (element == nullptr || element->site != &host) return;
  if (element->disabled != 0 || element->visible != 1 || element->focusable != 1 ||
      element->type == ELEM_CAPTION_BUTTON || element == focus_) {
    return;
  }
  const ElementId id = element->Id();
  const ElementId oldId = IdOf(focus_);
  UIElement* old = focus_;
  focus_ = element;
  focusCue_ = nullptr;
  if (!host.SendToElement(old, UIM_KILLFOCUS, 0, reinterpret_cast<LPARAM>(element))) return;
  if ((element = host.LiveElement(id)) == nullptr) return;
  if (showCue) focusCue_ = element;
  (void)host.SendToElement(element, UIM_SETFOCUS, 0, reinterpret_cast<LPARAM>(host.LiveElement(oldId)));
}

void HostInput::DropFocus(UIElement* element) {
  if (element != nullptr && focus_ == element) focus_ = nullptr;
}

void HostInput::Forget(UIElement* element) {
  if (element == nullptr) return;
  if (focus_ == element) focus_ = nullptr;
  if (hover_ == element) hover_ = nullptr;
  if (focusCue_ == element) focusCue_ = nullptr;
  if (pressed_ == element) {
    pressed_ = nullptr;
    // The capture was held for the press of that element only.
    if (capturing_) {
      capturing_ = false;
      ReleaseOwnCapture();
    }
  }
  accessKeys_.erase(std::remove_if(accessKeys_.begin(), accessKeys_.end(),
                                   [element](const AccessKeyEntry& entry) { return entry.element == element; }),
                    accessKeys_.end());
}

void HostInput::Reset() {
  if (capturing_ || trackingMouse_) {
    capturing_ = false;
    trackingMouse_ = false;
    ReleaseOwnCapture();
  }
  pressed_ = nullptr;
  focus_ = nullptr;
  hover_ = nullptr;
  focusCue_ = nullptr;
  accessKeys_.clear();
}
