// The window procedure of every window a host has taken over. Its thunk
// (host_thunk.h) leads here while the host is attached;
// the host's message hook has the first word, then the host answers the
// non-client messages itself (it draws the whole window), paints from the
// back buffer, follows size changes, hands input to its dispatch and
// carries out the private messages its elements post or send. Everything
// else goes on to the window's previous procedure.
//
// Elements named by a private message or a timer are named by id: one
// that has gone, or a number that never named an element of this host,
// reaches nothing. A rectangle to repaint comes as a token of the host's
// own table; a token the table does not hold brings nothing.
#include <windows.h>

#include <memory>
#include <optional>

#include "skin/element/element_messages.h"
#include "skin/element/ui_element.h"
#include "skin/host/element_drawing.h"
#include "skin/host/host_input.h"
#include "skin/host/host_min_max.h"
#include "skin/host/repaint_queue.h"
#include "skin/host/ui_host.h"
#include "skin/host/ui_host_styles.h"
#include "skin/host/ui_host_title.h"
#include "skin/host/window_animation.h"
#include "skin/paint/surface_present.h"
#include "skin/platform/window_helpers.h"

namespace {

constexpr LRESULT kLeaveToHost = -1;

// The window's old procedure, for a message its host cannot handle.
LRESULT CallOldProcedure(WNDPROC old, HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (old == nullptr) return DefWindowProcA(window, message, wParam, lParam);
  return CallWindowProcA(old, window, message, wParam, lParam);
}

}  // namespace

LRESULT UIHost::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // Taken before anyone sees the message, so the table never keeps a
  // rectangle whatever the hook answers.
  const CarriedRects carried = TakeCarriedRects(message, wParam, lParam);

  // The hook and whatever the host calls may let the host go: then the
  // message goes on to the old procedure without touching the host.
  const HWND hostWindow = window;
  const WNDPROC old = oldWndProc;

  if (messageHook) {
    const MessageHook hook = messageHook;  // may replace itself while it runs
    LRESULT answer = kLeaveToHost;
    const bool lives = Survives([&] { answer = hook(hostWindow, message, wParam, lParam); });
    if (answer != kLeaveToHost) {
      // The window's last message: whatever the hook made of WM_DESTROY,
      // the host lets the window go now.
      if (lives && message == WM_NCDESTROY) Detach();
      return answer;
    }
    if (!lives) return CallOldProcedure(old, hostWindow, message, wParam, lParam);
  }
  std::optional<LRESULT> answer;
  if (!Survives([&] { answer = HandleMessage(message, wParam, lParam, carried); })) {
    return answer ? *answer : CallOldProcedure(old, hostWindow, message, wParam, lParam);
  }
  if (answer) return *answer;
  return PassOn(message, wParam, lParam);
}

UIHost::CarriedRects UIHost::TakeCarriedRects(UINT message, WPARAM wParam, LPARAM lParam) {
  const HostWindowMessages& own = HostMessages();
  CarriedRects carried;
  if (message == own.invalidate) {
    carried.first = pendingRects.Take(static_cast<PendingRects::Token>(lParam));
  } else if (message == own.repaintRects) {
    carried.first = pendingRects.Take(static_cast<PendingRects::Token>(wParam));
    carried.second = pendingRects.Take(static_cast<PendingRects::Token>(lParam));
  }
  return carried;
}

LRESULT UIHost::PassOn(UINT message, WPARAM wParam, LPARAM lParam) {
  if (repaintQueue) repaintQueue->WaitUntilIdle();
  return CallOldProcedure(oldWndProc, window, message, wParam, lParam);
}

std::optional<LRESULT> UIHost::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam,
                                             const CarriedRects& carried) {
  switch (message) {
    case WM_DESTROY:
    case WM_NCDESTROY:  // when a hook answered WM_DESTROY
      Detach();
      break;
    case WM_SIZE:
      OnSize(wParam, lParam);
      break;
    case WM_ACTIVATE:
      // Deactivated during a press: the press ends without a click.
      if (LOWORD(wParam) == WA_INACTIVE && capturing) EndPress();
      break;
    case WM_CANCELMODE:
      // A modal loop or a dialog takes the mouse: so ends a press.
      if (capturing) EndPress();
      break;
    case WM_CAPTURECHANGED:
      // Another window (or nobody) took the capture the press held.
      if (capturing && reinterpret_cast<HWND>(lParam) != window) EndPress();
      break;
    case WM_SETTEXT:
      // The title follows; the window's own text stays as it was.
      FollowWindowText(*this, reinterpret_cast<const char*>(lParam));
      return TRUE;
    case WM_PAINT:
      PaintFromBackBuffer(window, windowDC.get(), bufferDC());
      break;
    case WM_CLOSE:
      PlayCloseAnimation(window, bufferDC(), alpha, closeAnimation, blur, borderStyle);
      ShowWindow(window, SW_HIDE);
      break;
    case WM_SETCURSOR:
      if (reinterpret_cast<HWND>(wParam) != window) break;
      ::SetCursor(hover != nullptr && hover->cursor != nullptr ? hover->cursor : cursor);
      return TRUE;
    case WM_GETMINMAXINFO:
      FillMinMaxInfo(*reinterpret_cast<MINMAXINFO*>(lParam));
      return 0;
    case WM_STYLECHANGED:
      // A caption never comes back.
      ClearStyleBit(window, WS_DLGFRAME | WS_BORDER);
      break;
    case WM_NCCALCSIZE:
      if (wParam == TRUE) return TRUE;  // the whole window stays client area
      break;
    case WM_NCACTIVATE:
      return TRUE;  // no non-client painting
    case WM_TIMER:
      OnTimer(wParam, lParam);
      break;
    case WM_SYSKEYDOWN:
      OnSysKeyDown(wParam, lParam);
      break;
    case WM_KEYDOWN:
      OnKeyDown(message, wParam, lParam);
      break;
    case WM_KEYUP:
    case WM_CHAR:
    case WM_IME_COMPOSITION:
    case WM_COMMAND:
    case WM_MOUSEWHEEL:
      (void)SendToElement(focus, message, wParam, lParam);
      break;
    case WM_MOUSEMOVE:
      if (!trackingMouse) trackingMouse = TrackMouseLeave(window, TME_LEAVE) != FALSE;
      OnMouse(message, wParam, lParam);
      break;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
      OnMouse(message, wParam, lParam);
      break;
    case WM_LBUTTONDBLCLK:
      // Comes back through here as a press the dispatch knows by its marker.
      SendMessageA(window, WM_LBUTTONDOWN, UIM_DBLCLK_MARKER, lParam);
      return 0;
    case WM_MOUSELEAVE:
      OnMouseLeave(wParam, lParam);
      break;
    default:
      return HandlePrivateMessage(message, wParam, lParam, carried);
  }
  return std::nullopt;  // passed on
}

std::optional<LRESULT> UIHost::HandlePrivateMessage(UINT message, WPARAM wParam, LPARAM lParam,
                                                    const CarriedRects& carried) {
  const HostWindowMessages& own = HostMessages();
  if (message == own.setFocus) {
    if (lParam != 0) FocusElement(LiveElement(static_cast<ElementId>(lParam)), false);
  } else if (message == own.accessKey) {
    // An element gone before its key arrived has no entry to change.
    if (UIElement* element = LiveElement(static_cast<ElementId>(wParam)))
      return SetAccessKey(element, static_cast<std::uint32_t>(lParam));
    return 1;
  } else if (message == own.present) {
    PresentWholeLayered(window, *this);
  } else if (message == own.repaint) {
    RepaintElement(static_cast<ElementId>(lParam));
  } else if (message == own.invalidate) {
    // A token this host never gave (or gave and took) carries nothing.
    if (carried.first) InvalidateRect(*carried.first, static_cast<int>(wParam));
    if (wParam == REPAINT_NOW) return 0;
  } else if (message == own.repaintRects) {
    if (!busy) {
      for (const std::optional<RectF>& rect : {carried.first, carried.second}) {
        if (rect && !RepaintRect(window, *rect, this, bufferGraphics(), true)) break;
      }
    }
    return 0;
  } else if (message == own.relay1 || message == own.relay2) {
    RelayToElement(message == own.relay1 ? UIM_RELAY1 : UIM_RELAY2, wParam, static_cast<ElementId>(lParam));
    return 0;
  }
  return std::nullopt;  // passed on
}

void UIHost::FillMinMaxInfo(MINMAXINFO& info) const {
  WorkArea work;
  GetWorkArea(work);
  const HostMinMax sizes = HostMinMaxFor(ScreenBox{work.left, work.top, work.width, work.height}, frameFlags != 0,
                                         (frameFlags & FRAME_CLOSE) != 0, static_cast<int>(captionButtons.size()));
  info.ptMaxSize = POINT{sizes.maxWidth, sizes.maxHeight};
  info.ptMaxPosition = POINT{sizes.maxLeft, sizes.maxTop};
  info.ptMinTrackSize = POINT{sizes.minTrackWidth, sizes.minTrackHeight};
}

void UIHost::OnMouseLeave(WPARAM wParam, LPARAM lParam) {
  trackingMouse = false;
  if (hover != nullptr) {
    const ElementId left = hover->Id();
    if (!SendToElement(hover, UIM_MOUSELEAVE, wParam, lParam)) return;
    if (!RaiseEvent(onMouseLeave, left, 0, 0)) return;
    hover = nullptr;
  }
  // The capture goes with the mouse; a press it held for ends without a
  // click, as on deactivation.
  capturing = false;
  pressed = nullptr;
  ReleaseCapture();
}
