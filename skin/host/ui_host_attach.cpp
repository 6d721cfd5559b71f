// Taking a window over, and following its size. UIHost::Attach turns an existing top-level window
// into a skinned, frameless one whose whole surface the host paints. It
// strips the native frame, makes the back buffer and the background cache,
// layers a translucent window, puts the thunk in as the window procedure,
// creates the title and the caption buttons, paints the skin once and
// makes the tooltip. The owner shows the window afterwards. UIHost::OnSize
// replaces the surfaces by ones of the new size and paints the skin again,
// only when the size really changed (not for a minimise, not for a WM_SIZE
// that leaves it as it was).
#include <windows.h>

#include <commctrl.h>

#include "skin/elements/caption_button.h"
#include "skin/host/attach_rules.h"
#include "skin/host/element_drawing.h"
#include "skin/host/host_thunk.h"
#include "skin/host/repaint_queue.h"
#include "skin/host/ui_host.h"
#include "skin/host/ui_host_styles.h"
#include "skin/host/ui_host_title.h"
#include "skin/platform/module_values.h"

namespace {

constexpr int kTooltipMaxWidth = 1024;

HostSize WindowSize(HWND window) {
  RECT r{};
  GetWindowRect(window, &r);
  return HostSize{r.right - r.left, r.bottom - r.top};
}

}  // namespace

bool UIHost::Attach(HWND target, const AttachOptions& options) {
  if (target == nullptr || !IsWindow(target) || target == window) return false;
  // One window per host: the thunk and surfaces of the first window would
  // be lost.
  if (attached) return false;
  // One host per window: a second host would sit above the first, and
  // whichever went first would cut the other out of the window's chain.
  if (HostOfWindow(target) != nullptr) return false;
  // Made before anything changes, so that a process without executable
  // memory leaves the window as it was.
  Owned<HostThunk> code = HostThunk::Make(this, target);
  if (!code) return false;

  // Options and their defaults; the frame is read before any style changes.
  alpha = options.alpha.value_or(-1);
  const bool hadThickFrame = HasStyleBit(target, WS_THICKFRAME);
  if (options.skinSource) skinSource = *options.skinSource;
  window = target;
  backgroundMode = options.backgroundMode.value_or(BG_NATURAL);
  reserved32 = options.reserved32.value_or(1);
  borderStyle = options.borderStyle.value_or(BORDER_ROUNDED);
  resizable = options.resizable.value_or(hadThickFrame);
  dragMove = options.dragMove.value_or(true);
  blur = alpha == -1 ? false : options.blur.value_or(OsMajorVersion() > 5);
  fadeEffects = options.fadeEffects.value_or(true);
  nineGrid = options.nineGrid.value_or(RECT{});

  if (AttachAddsSystemMenu(options.frameFlags)) SetStyleBit(target, WS_SYSMENU);
  frameFlags = AttachFrameFlags(options.frameFlags, HasStyleBit(target, WS_MAXIMIZEBOX),
                                HasStyleBit(target, WS_MINIMIZEBOX));
  SetStyleBit(target, WS_POPUP);
  cell = this;
  SetPropA(target, kHostWindowProperty, this);
  cursor = DefaultCursor();

  ClearStyleBit(target, WS_THICKFRAME | WS_DLGFRAME | WS_BORDER);
  if ((frameFlags & FRAME_MINIMIZE) == 0) ClearStyleBit(target, WS_MINIMIZEBOX);
  if ((frameFlags & FRAME_MAXIMIZE) == 0) ClearStyleBit(target, WS_MAXIMIZEBOX);

  size = WindowSize(target);
  windowDC = WindowDC(target);
  CreateBackBuffer(buffer, size.width, size.height);
  CreateDibSurface(cache, windowDC.get(), size.width, size.height);
  if (alpha != -1) SetStyleBit(target, WS_EX_LAYERED, true);

  // Without its queue a host would drop every repaint its elements ask for.
  if (!repaintQueue) repaintQueue = MakeOwned<RepaintQueue>();
  repaintQueue->Init(target, this);

  // From here every message of the window runs through the host.
  thunk = std::move(code);
  oldWndProc = thunk->Install();
  attached = true;

  // The title and the buttons reach their full alpha at once, and their
  // first paints are not pushed to the screen.
  const bool fades = fadeEffects;
  fadeEffects = false;
  busy = true;
  if (frameFlags != 0) {
    if ((frameFlags & FRAME_TITLE) != 0) CreateTitleLabel(*this);
    captionButtons.clear();
    for (const CaptionButtonPlace& place : ProvisionalCaptionButtons(frameFlags, size.width)) {
      captionButtons.push_back(MakeOwned<CaptionButton>());
      captionButtons.back()->Create(*this, place.x, kCaptionButtonY, place.width, kCaptionButtonHeight,
                                    place.kind);
    }
  }
  busy = false;

  // Painted into the back buffer only (the painter lays the caption out);
  // an opaque window is shown from it at its first WM_PAINT.
  PaintSkin(options.skinImage.value_or(Bytes{}), true, options.skinColour.value_or(static_cast<COLORREF>(-1)), -1);
  if (alpha != -1) {
    PresentRect(target, this,
                MakeRectF(0, 0, static_cast<float>(size.width), static_cast<float>(size.height)));
  }
  fadeEffects = fades;

  // The tooltip; its one tool is added when an element shows a tip.
  tooltipWindow.reset(CreateWindowExA(0, TOOLTIPS_CLASSA, "", WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP, 0, 0, 0, 0,
                                      nullptr, nullptr, nullptr, nullptr));
  SetWindowPos(tooltipWindow.get(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE);
  toolInfo.size = kToolInfoSize;
  toolInfo.flags = TTF_SUBCLASS;
  toolInfo.window = target;
  SendMessageA(tooltipWindow.get(), TTM_SETMAXTIPWIDTH, 0, kTooltipMaxWidth);

  if (resizable) SetStyleBit(target, WS_THICKFRAME);
  return true;
}

void UIHost::OnSize(WPARAM kind, LPARAM) {
  if (kind == SIZE_MINIMIZED) return;
  const HostSize now = WindowSize(window);
  if (now == size) return;
  size = now;
  if (onSizeChanged) {
    const SizeChangedHandler handler = onSizeChanged;  // may replace itself
    if (!Survives([&] { handler(window, now.width, now.height); })) return;
  }
  CreateBackBuffer(buffer, now.width, now.height);
  CreateDibSurface(cache, windowDC.get(), now.width, now.height);
  PaintSkin(Bytes{}, false, skinColour);
}
