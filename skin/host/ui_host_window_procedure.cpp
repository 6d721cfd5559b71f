// The window procedure of every window a host has taken over. Its thunk
// (wndproc_thunk.h) enters ThunkEntry with the host in place of the window;
// the host's message hook has the first word, then the host answers the
// non-client messages itself (it draws the whole window), paints from the
// back buffer, follows size changes, hands input to its dispatch and
// carries out the private messages its elements post or send. Everything
// else goes on to the window's previous procedure.
//
// Elements named by a private message or a timer are named by id: one
// that has gone, or a number that never named an element of this host,
// reaches nothing.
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

// The rectangle at a UIM_REPAINTRECTS parameter, sent (never posted) with
// the addresses of the moving element's own rectangles.
const RectF* SentRect(WPARAM address) { return reinterpret_cast<const RectF*>(address); }

// The window's old procedure, for a message its host cannot handle.
LRESULT CallOldProcedure(WNDPROC old, HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (old == nullptr) return DefWindowProcA(window, message, wParam, lParam);
  return CallWindowProcA(old, window, message, wParam, lParam);
}

}  // namespace

LRESULT CALLBACK UIHost::ThunkEntry(HWND hostHandle, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* host = reinterpret_cast<UIHost*>(hostHandle);
  const HWND window = host->window;
  const WNDPROC old = host->oldWndProc;
  if (!host->attached) {
    // Detached while a subclass above the thunk was running: that subclass
    // handed the window back to the thunk. Rectangle copies are freed here
    // as nowhere else; at WM_NCDESTROY nothing can lead here any more.
    std::unique_ptr<RectF> orphan;
    if (message == UIM_INVALIDATE) orphan = TakeInvalidateRect(lParam);
    // The owner may free its host there (at WM_NCDESTROY above all), and
    // the host then released its thunk itself.
    const std::weak_ptr<char> alive = host->lifetime_;
    const LRESULT result = CallOldProcedure(old, window, message, wParam, lParam);
    if (message == WM_NCDESTROY && !alive.expired()) host->ReleaseThunk();
    return result;
  }
  // Nothing may unwind through the system.
  try {
    return host->WndProc(message, wParam, lParam);
  } catch (...) {
    return CallOldProcedure(old, window, message, wParam, lParam);
  }
}

LRESULT UIHost::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // Taken before anyone sees the message and freed when it is done, so each
  // copy is freed once whatever the hook answers.
  std::unique_ptr<RectF> invalidated;
  if (message == UIM_INVALIDATE) invalidated = TakeInvalidateRect(lParam);

  // The hook and whatever the host calls (element handlers, the owner's
  // routines) may destroy the host: then the message goes on to the old
  // procedure without touching it.
  const HWND hostWindow = window;
  const WNDPROC old = oldWndProc;
  const std::weak_ptr<char> alive = lifetime_;

  if (messageHook) {
    const MessageHook hook = messageHook;  // may replace itself while it runs
    const LRESULT answer = hook(hostWindow, message, wParam, lParam);
    if (answer != kLeaveToHost) return answer;
    if (alive.expired()) return CallOldProcedure(old, hostWindow, message, wParam, lParam);
  }
  const std::optional<LRESULT> answer = HandleMessage(message, wParam, lParam, invalidated.get());
  if (answer) return *answer;
  if (alive.expired()) return CallOldProcedure(old, hostWindow, message, wParam, lParam);
  return PassOn(message, wParam, lParam);
}

LRESULT UIHost::PassOn(UINT message, WPARAM wParam, LPARAM lParam) {
  if (repaintQueue) repaintQueue->WaitUntilIdle();
  return CallOldProcedure(oldWndProc, window, message, wParam, lParam);
}

std::optional<LRESULT> UIHost::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, const RectF* invalidated) {
  switch (message) {
    case WM_DESTROY:
      Detach();
      break;
    case WM_SIZE:
      OnSize(wParam, lParam);
      break;
    case WM_ACTIVATE:
      // Deactivated during a press: the press ends without a click.
      if (LOWORD(wParam) == WA_INACTIVE && capturing) {
        ReleaseCapture();
        capturing = false;
        pressed = nullptr;
      }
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
      ElementSend(focus, message, wParam, lParam);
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
    case UIM_SETFOCUS:
      if (lParam != 0) FocusElement(LiveElement(static_cast<ElementId>(lParam)), false);
      break;
    case UIM_ACCESSKEY:
      // An element gone before its key arrived has no entry to change.
      if (UIElement* element = LiveElement(static_cast<ElementId>(wParam)))
        return SetAccessKey(element, static_cast<std::uint32_t>(lParam));
      return 1;
    case UIM_PRESENT:
      PresentWholeLayered(window, *this);
      break;
    case UIM_REPAINT:
      RepaintElement(static_cast<ElementId>(lParam));
      break;
    case UIM_INVALIDATE:
      if (invalidated != nullptr) InvalidateRect(*invalidated, static_cast<int>(wParam));
      if (wParam == REPAINT_NOW) return 0;
      break;
    case UIM_REPAINTRECTS:
      if (!busy) {
        for (const RectF* rect : {SentRect(wParam), SentRect(static_cast<WPARAM>(lParam))}) {
          if (rect != nullptr) RepaintRect(window, RectF(*rect), this, bufferGraphics(), true);
        }
      }
      return 0;
    case UIM_RELAY1:
    case UIM_RELAY2:
      RelayToElement(message, wParam, static_cast<ElementId>(lParam));
      return 0;
    default:
      break;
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
  if (UIElement* left = hover) {
    ElementSend(left, UIM_MOUSELEAVE, wParam, lParam);
    if (onMouseLeave) {
      const ElementEventHandler handler = onMouseLeave;  // may replace itself
      const std::weak_ptr<char> alive = lifetime_;
      handler(window, left, 0, 0, left->type);
      if (alive.expired()) return;  // the owner let the host go
    }
    hover = nullptr;
  }
  // The capture goes with the mouse; a press it held for ends without a
  // click, as on deactivation.
  capturing = false;
  pressed = nullptr;
  ReleaseCapture();
}
