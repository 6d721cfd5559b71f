// Letting a window go: UIHost::Detach gives back everything Attach took or
// made for the window, on WM_DESTROY (on WM_NCDESTROY when a message hook
// answered WM_DESTROY) or when an attached host is destroyed. Afterwards
// the host names no window and may attach again.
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
//
// Destroying the elements tells each of them (UIN_DESTROYED), and the
// routines bound there are callers' code: one may free the host itself.
// Then only what the window itself still carries is given back, from
// values read before: the host's parts gave back the rest as they went.
#include <windows.h>

#include "skin/host/ui_host.h"
#include "skin/platform/window_helpers.h"

namespace {

// What the window carries of a host: the property naming it, the fade-in
// timer, and the capture of a press.
void ClearWindowOfHost(HWND window, UINT_PTR fadeInTimer) {
  KillTimer(window, fadeInTimer);
  RemovePropA(window, kHostWindowProperty);
  if (GetCapture() == window) ReleaseCapture();
}

}  // namespace

void UIHost::Detach() {
  if (!subclass_.EndAttachment()) return;
  // Whoever called into the host (an element's handler, the owner's
  // routine) sees it has let the window go.
  lifetime_ = std::make_shared<char>();
  busy_ = true;
  const HWND window = Window();
  const UINT_PTR fadeInTimer = FadeInTimerId();

  tooltip_.Destroy();
  subclass_.ReleaseThunk();

  repaintQueue_.Release();
  if (!Survives([this] { elements_.DestroyAll(); })) {
    ClearWindowOfHost(window, fadeInTimer);
    return;
  }
  surfaces_.ReleaseClientRegion();
  skin_.Release();
  input_.Reset();

  // A fade-in cut short leaves its timer and its surface too: the window
  // may outlive its host, and its ticks would name a host that has gone.
  KillTimer(window, fadeInTimer);
  surfaces_.Release();

  caption_.ReleaseButtons();
  RemovePropA(window, kHostWindowProperty);
  // Messages still queued with their tokens find nothing.
  elements_.pendingRects().Clear();
  subclass_.ForgetWindow();
  busy_ = false;
}
