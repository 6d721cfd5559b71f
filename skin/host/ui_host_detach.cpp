// Letting a window go: UIHost::Detach gives back everything Attach took or
// made for the window, on WM_DESTROY or when an attached host is destroyed.
//
// The order matters for the window procedure. The tooltip's tool
// subclasses the window above the thunk (TTF_SUBCLASS) and remembers the
// thunk as the procedure beneath it, so the tool and the tooltip go first,
// before the old procedure is restored. The thunk is freed at once when it
// was the window's procedure. Otherwise a subclass still sits above it and
// may hand the window back to it later (comctl32 does so once its last
// subclass is gone, after the message it is running, WM_DESTROY reaching
// us through it): the thunk then stays, leads to the old procedure
// (ThunkEntry), and is freed at WM_NCDESTROY or with the host. From the
// start of Detach every message the thunk still receives goes to the old
// procedure.
#include <windows.h>

#include <commctrl.h>

#include "skin/element/element_messages.h"
#include "skin/element/ui_element.h"
#include "skin/host/repaint_queue.h"
#include "skin/host/ui_host.h"
#include "skin/host/wndproc_thunk.h"

namespace {

bool IsWindowProcedure(HWND window, const Owned<WndProcThunk>& thunk) {
  return thunk && reinterpret_cast<WNDPROC>(GetWindowLongPtrA(window, GWLP_WNDPROC)) == thunk->procedure();
}

// Rectangle copies posted to the window and not yet read: once the window
// is no longer a host, nobody would free them.
void FreePendingInvalidations(HWND window) {
  MSG message;
  while (PeekMessageA(&message, window, UIM_INVALIDATE, UIM_INVALIDATE, PM_REMOVE | PM_NOYIELD))
    TakeInvalidateRect(message.lParam);
}

}  // namespace

void UIHost::Detach() {
  if (!attached) return;
  attached = false;
  busy = true;

  if (tooltipWindow) {
    TTTOOLINFOA info = toolInfo.Layout();
    SendMessageA(tooltipWindow.get(), TTM_DELTOOLA, 0, reinterpret_cast<LPARAM>(&info));
    toolInfo.CopyBack(info);
  }
  tooltipWindow.reset();

  const bool thunkOnTop = IsWindowProcedure(window, thunk);
  SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(oldWndProc));

  if (repaintQueue) repaintQueue->Clear();
  DestroyElementChain(firstElement);
  DeleteRegion(clientRegion);
  if (skinSource == nullptr) DisposeImage(skinImage);

  if (capturing || trackingMouse) {
    capturing = false;
    trackingMouse = false;
    ReleaseCapture();
  }
  pressed = nullptr;
  focus = nullptr;
  hover = nullptr;
  focusCue = nullptr;
  lastElement = nullptr;
  firstElement = nullptr;
  frameFlags = 0;

  // A fade-in cut short leaves its timer and its surface too: the window
  // may outlive its host, and its ticks would name a host that has gone.
  if (cell != nullptr) KillTimer(window, reinterpret_cast<UINT_PTR>(cell));
  FreeBackBuffer(buffer);
  ReleaseDibSurface(cache);
  ReleaseDibSurface(anim);
  windowDC.Release();

  accessKeys.clear();
  captionButtons.clear();
  RemovePropA(window, kHostWindowProperty);
  FreePendingInvalidations(window);

  if (thunkOnTop) thunk.reset();
  busy = false;
}

void UIHost::ReleaseThunk() {
  if (!thunk) return;
  // The subclass that kept the thunk may have handed the window back to
  // it: the window must not keep a procedure that is about to go.
  if (window != nullptr && IsWindow(window) && IsWindowProcedure(window, thunk))
    SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(oldWndProc));
  thunk.reset();
}
