// The host's show animation: a plain show, or frames from its back buffer
// followed by one present of the whole window.
#include "skin/host/ui_host.h"
#include "skin/host/window_animation.h"

void UIHost::ShowAnimated(int type, int duration) {
  if (type == ANIM_NONE) {
    if (blur) {
      const auto applyBlur = CurrentAnimationSystem().applyBlur;
      applyBlur(window, 6, 6, size.width - 5, size.height - 5, 6, borderStyle);
    }
    ShowWindow(window, SW_SHOWNORMAL);
    return;
  }
  AnimateWindowShow(window, bufferDC(), alpha, type, blur, borderStyle, duration);
  Present();
}
