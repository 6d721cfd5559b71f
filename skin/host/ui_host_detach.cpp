// Letting a window go: UIHost::Detach gives back everything Attach took or
// made for the window, on WM_DESTROY (on WM_NCDESTROY when a message hook
// answered WM_DESTROY) or when an attached host is destroyed.
//
// The order matters for the window procedure. The tooltip's tool
// subclasses the window above the thunk (TTF_SUBCLASS) and remembers the
// thunk as the procedure beneath it, so the tool and the tooltip go first.
// Then the host gives the thunk up (LetThunkGo): the old procedure is
// written back only while the thunk is the window's procedure; under
// another subclass the thunk stays, passing every message on to the old
// procedure, until the window's WM_NCDESTROY. From the start of Detach
// every message the thunk still receives goes to the old procedure, and
// whoever called into the host learns that it let the window go.
#include <windows.h>

#include <commctrl.h>

#include "skin/element/ui_element.h"
#include "skin/host/host_thunk.h"
#include "skin/host/repaint_queue.h"
#include "skin/host/ui_host.h"

void UIHost::Detach() {
  if (!attached) return;
  attached = false;
  // Whoever called into the host (an element's handler, the owner's
  // routine) sees it has let the window go.
  lifetime_ = std::make_shared<char>();
  busy = true;

  if (tooltipWindow) {
    TTTOOLINFOA info = toolInfo.Layout();
    SendMessageA(tooltipWindow.get(), TTM_DELTOOLA, 0, reinterpret_cast<LPARAM>(&info));
    toolInfo.CopyBack(info);
  }
  tooltipWindow.reset();

  LetThunkGo(std::move(thunk));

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
  // Messages still queued with their tokens find nothing.
  pendingRects.Clear();
  busy = false;
}
