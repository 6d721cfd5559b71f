// Taking a window over, and following its size. UIHost::Attach turns an
// existing top-level window into a skinned, frameless one whose whole
// surface the host paints. It strips the native frame, makes the back
// buffer and the background cache, layers a translucent window, puts the
// thunk in as the window procedure, creates the title and the caption
// buttons, paints the skin once and makes the tooltip. The owner shows the
// window afterwards. UIHost::OnSize replaces the surfaces by ones of the new
// size and paints the skin again, only when the size really changed (not
// for a minimise, not for a WM_SIZE that leaves it as it was).
#include <windows.h>

#include "skin/host/attach_rules.h"
#include "skin/host/ui_host.h"
#include "skin/platform/module_values.h"
#include "skin/platform/window_helpers.h"
#include "skin/platform/window_styles.h"

namespace {

HostSize WindowSize(HWND window) {
  RECT r{};
  GetWindowRect(window, &r);
  return HostSize{r.right - r.left, r.bottom - r.top};
}

}  // namespace

bool UIHost::Attach(HWND target, const AttachOptions& options) {
  if (target == nullptr || !IsWindow(target)) return false;
  // One window per host: the thunk and surfaces of the first window would
  // be lost (also while the host is still letting it go). A host that has
  // let its window go names none and may attach again, to that window or
  // another.
  if (Window() != nullptr) return false;
  // One host per window: a second host would sit above the first, and
  // whichever went first would cut the other out of the window's chain.
  if (HostOfWindow(target) != nullptr) return false;
  // The thunk is made before anything changes, so that a process without
  // executable memory leaves the window as it was.
  if (!subclass_.Prepare(this, target)) return false;

  // Options and their defaults; the frame is read before any style changes.
  skin_.TakeOptions(options, HasStyleBit(target, WS_THICKFRAME));
  if (AttachAddsSystemMenu(options.frameFlags)) SetStyleBit(target, WS_SYSMENU);
  skin_.TakeFrameFlags(AttachFrameFlags(options.frameFlags, HasStyleBit(target, WS_MAXIMIZEBOX),
                                        HasStyleBit(target, WS_MINIMIZEBOX)));
  SetStyleBit(target, WS_POPUP);
  SetPropA(target, kHostWindowProperty, this);
  skin_.UseCursor(DefaultCursor());

  const std::uint32_t frameFlags = skin_.frameFlags();
  ClearStyleBit(target, WS_THICKFRAME | WS_DLGFRAME | WS_BORDER);
  if ((frameFlags & FRAME_MINIMIZE) == 0) ClearStyleBit(target, WS_MINIMIZEBOX);
  if ((frameFlags & FRAME_MAXIMIZE) == 0) ClearStyleBit(target, WS_MAXIMIZEBOX);

  surfaces_.Make(target, WindowSize(target));
  if (skin_.layered()) SetStyleBit(target, WS_EX_LAYERED, true);

  // Without its queue a host would drop every repaint its elements ask for.
  repaintQueue_.Init(target, this);

  // From here every message of the window runs through the host.
  subclass_.Install();

  // The title and the buttons reach their full alpha at once, and their
  // first paints are not pushed to the screen.
  const bool fades = skin_.fadeEffects();
  skin_.SetFadeEffects(false);
  busy_ = true;
  caption_.Create(*this, frameFlags, surfaces_.size().width);
  busy_ = false;

  // Painted into the back buffer only (the painter lays the caption out);
  // an opaque window is shown from it at its first WM_PAINT.
  PaintSkin(options.skinImage.value_or(Bytes{}), true, options.skinColour.value_or(static_cast<COLORREF>(-1)), -1);
  if (skin_.layered()) Present();
  skin_.SetFadeEffects(fades);

  // The tooltip; its one tool is added when an element shows a tip.
  tooltip_.Create(target);

  if (skin_.resizable()) SetStyleBit(target, WS_THICKFRAME);
  return true;
}

void UIHost::OnSize(WPARAM kind, LPARAM) {
  if (kind == SIZE_MINIMIZED) return;
  const HWND window = Window();
  const HostSize now = WindowSize(window);
  if (!surfaces_.Follow(now)) return;
  if (const SizeChangedHandler& changed = hooks_.sizeChanged()) {
    const SizeChangedHandler handler = changed;  // may replace itself
    if (!Survives([&] { handler(window, now.width, now.height); })) return;
  }
  surfaces_.Remake();
  PaintSkin(Bytes{}, false, skin_.skinColour());
}
