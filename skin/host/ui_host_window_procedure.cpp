// The window procedure of every window a host has taken over. Its thunk
// (host_subclass.h) leads here while the host is attached;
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
//
// The timers of the window: each element's fade timer (identifier = the
// element's id) and the host's fade-in (identifier = the host's own
// address, which as an aligned address never equals an element id). The
// fade-in is started by the skin painter with the finished picture in the
// back buffer and the host busy: each 50 ms tick blends the picture once
// more over what the window shows, and the tick after the last blend ends
// it and rebuilds the window from the background cache and the elements.
#include <windows.h>

#include <memory>
#include <optional>

#include "skin/element/element_messages.h"
#include "skin/element/ui_element.h"
#include "skin/host/element_drawing.h"
#include "skin/host/host_min_max.h"
#include "skin/host/ui_host.h"
#include "skin/paint/surface_present.h"
#include "skin/platform/window_helpers.h"
#include "skin/platform/window_styles.h"

LRESULT UIHost::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // Taken before anyone sees the message, so the table never keeps a
  // rectangle whatever the hook answers.
  const CarriedRects carried = TakeCarriedRects(message, wParam, lParam);

  // The hook and whatever the host calls may let the host go: then the
  // message goes on to the old procedure without touching the host.
  const HWND hostWindow = Window();
  const WNDPROC old = subclass_.oldProcedure();

  if (const MessageHook& current = hooks_.messageHook()) {
    const MessageHook hook = current;  // may replace itself while it runs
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
    carried.first = PendingRepaints().Take(static_cast<PendingRects::Token>(lParam));
  } else if (message == own.repaintRects) {
    carried.first = PendingRepaints().Take(static_cast<PendingRects::Token>(wParam));
    carried.second = PendingRepaints().Take(static_cast<PendingRects::Token>(lParam));
  }
  return carried;
}

LRESULT UIHost::PassOn(UINT message, WPARAM wParam, LPARAM lParam) {
  repaintQueue_.WaitUntilIdle();
  return subclass_.PassOn(message, wParam, lParam);
}

std::optional<LRESULT> UIHost::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam,
                                             const CarriedRects& carried) {
  const HWND window = Window();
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
      if (LOWORD(wParam) == WA_INACTIVE && input_.capturing()) EndPress();
      break;
    case WM_CANCELMODE:
      // A modal loop or a dialog takes the mouse: so ends a press.
      if (input_.capturing()) EndPress();
      break;
    case WM_CAPTURECHANGED:
      // Another window (or nobody) took the capture the press held.
      if (input_.capturing() && reinterpret_cast<HWND>(lParam) != window) EndPress();
      break;
    case WM_SETTEXT:
      // The title follows; the window's own text stays as it was.
      caption_.FollowWindowText(skin_.frameFlags(), reinterpret_cast<const char*>(lParam));
      return TRUE;
    case WM_PAINT:
      PaintFromBackBuffer(window, surfaces_.windowDC(), surfaces_.bufferDC());
      break;
    case WM_CLOSE:
      PlayCloseAnimation();
      ShowWindow(window, SW_HIDE);
      break;
    case WM_SETCURSOR: {
      if (reinterpret_cast<HWND>(wParam) != window) break;
      const UIElement* hover = input_.hover();
      ::SetCursor(hover != nullptr && hover->cursor != nullptr ? hover->cursor : skin_.cursor());
      return TRUE;
    }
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
      (void)SendToElement(input_.focus(), message, wParam, lParam);
      break;
    case WM_MOUSEMOVE:
      input_.TrackLeave();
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
      input_.OnMouseLeave(wParam, lParam);
      break;
    default:
      return HandlePrivateMessage(message, wParam, lParam, carried);
  }
  return std::nullopt;  // passed on
}

std::optional<LRESULT> UIHost::HandlePrivateMessage(UINT message, WPARAM wParam, LPARAM lParam,
                                                    const CarriedRects& carried) {
  const HostWindowMessages& own = HostMessages();
  const HWND window = Window();
  if (message == own.setFocus) {
    if (lParam != 0) FocusElement(LiveElement(static_cast<ElementId>(lParam)), false);
  } else if (message == own.accessKey) {
    // An element gone before its key arrived has no entry to change.
    if (UIElement* element = LiveElement(static_cast<ElementId>(wParam)))
      return SetAccessKey(element, static_cast<std::uint32_t>(lParam));
    return 1;
  } else if (message == own.present) {
    surfaces_.PushLayered(window);
  } else if (message == own.repaint) {
    RepaintElement(static_cast<ElementId>(lParam));
  } else if (message == own.invalidate) {
    // A token this host never gave (or gave and took) carries nothing.
    if (carried.first) InvalidateRect(*carried.first, static_cast<int>(wParam));
    if (wParam == REPAINT_NOW) return 0;
  } else if (message == own.repaintRects) {
    if (!busy_) {
      for (const std::optional<RectF>& rect : {carried.first, carried.second}) {
        if (rect && !RepaintRect(*this, *rect, true)) break;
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
  const std::uint32_t frameFlags = skin_.frameFlags();
  const HostMinMax sizes =
      HostMinMaxFor(ScreenBox{work.left, work.top, work.width, work.height}, frameFlags != 0,
                    (frameFlags & FRAME_CLOSE) != 0, static_cast<int>(caption_.buttonCount()));
  info.ptMaxSize = POINT{sizes.maxWidth, sizes.maxHeight};
  info.ptMaxPosition = POINT{sizes.maxLeft, sizes.maxTop};
  info.ptMinTrackSize = POINT{sizes.minTrackWidth, sizes.minTrackHeight};
}

void UIHost::OnTimer(UINT_PTR id, LPARAM lParam) {
  if (id != FadeInTimerId()) {
    // An element's fade timer; a timer that names no live element of this
    // host (set on the window by someone else) is not ours to serve.
    OnElementTimer(id, lParam);
    return;
  }
  FadeInTick();
}

void UIHost::FadeInTick() {
  const HWND window = Window();
  const bool layered = skin_.layered();
  if (!surfaces_.FadeInStep(window, layered)) return;

  KillTimer(window, FadeInTimerId());
  surfaces_.EndFadeIn();
  if (layered) surfaces_.PushLayered(window);
  busy_ = false;
  // The last step: whatever a custom-draw handler did, nothing follows.
  const HostSize size = surfaces_.size();
  (void)RepaintRect(*this, MakeRectF(0, 0, static_cast<float>(size.width), static_cast<float>(size.height)), true);
}
