// The timers of a hosted window: each element's fade timer (identifier =
// the element's id) and the window's fade-in (identifier = the host's own
// handle, which as an aligned address never equals an element id).
//
// The fade-in is started by the skin painter with the finished picture in
// the back buffer, `fadeInAlpha` 0 and the host busy: each 50 ms tick
// blends the picture once more over what the window shows (51, 102, ...,
// 255), and the tick after the last blend ends it and rebuilds the window
// from the background cache and the elements.
#include <algorithm>

#include "skin/host/element_drawing.h"
#include "skin/host/ui_host.h"
#include "skin/platform/rect_f.h"

namespace {

constexpr int kFadeInStep = 51;

}  // namespace

void UIHost::OnTimer(UINT_PTR id, LPARAM lParam) {
  if (cell == nullptr || id != reinterpret_cast<UINT_PTR>(cell)) {
    // An element's fade timer; a timer that names no live element of this
    // host (set on the window by someone else) is not ours to serve.
    OnElementTimer(id, lParam);
    return;
  }

  const int width = size.width;
  const int height = size.height;
  const bool layered = alpha != -1;
  HDC target = layered ? anim.dc() : windowDC.get();
  // The previous step, through the presenter every layered push takes.
  if (layered) PresentLayeredSurface(window, anim.dc(), size);

  if (fadeInAlpha < 255) {
    fadeInAlpha = std::min(fadeInAlpha + kFadeInStep, 255);
    const BLENDFUNCTION blend{AC_SRC_OVER, 0, static_cast<BYTE>(fadeInAlpha), 0};
    GdiAlphaBlend(target, 0, 0, width, height, bufferDC(), 0, 0, width, height, blend);
    return;
  }

  KillTimer(window, id);
  ReleaseDibSurface(anim);
  if (layered) PresentWholeLayered(window, *this);
  busy = false;
  // The last step: whatever a custom-draw handler did, nothing follows.
  (void)RepaintRect(window, MakeRectF(0, 0, static_cast<float>(width), static_cast<float>(height)), this,
                    bufferGraphics(), true);
}
