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

#include "skin/host/ui_host.h"
#include "skin/platform/window_helpers.h"

void UIHost::Detach() {
  if (!subclass_.EndAttachment()) return;
  // Whoever called into the host (an element's handler, the owner's
  // routine) sees it has let the window go.
  lifetime_ = std::make_shared<char>();
  busy_ = true;
  const HWND window = Window();

  tooltip_.Destroy();
  subclass_.ReleaseThunk();

  repaintQueue_.Clear();
  elements_.DestroyAll();
  surfaces_.ReleaseClientRegion();
  skin_.Release();
  input_.Reset();

  // A fade-in cut short leaves its timer and its surface too: the window
  // may outlive its host, and its ticks would name a host that has gone.
  KillTimer(window, FadeInTimerId());
  surfaces_.Release();

  caption_.ReleaseButtons();
  RemovePropA(window, kHostWindowProperty);
  // Messages still queued with their tokens find nothing.
  elements_.pendingRects().Clear();
  busy_ = false;
}
