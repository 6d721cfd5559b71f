/*
 * Clamps alpha values and applies a constant layered-window alpha, doing nothing outside the NT
 * family.
 */
#include "runtime/window_opacity.h"

namespace {

bool IsNtFamily() { return (GetVersion() & 0x80000000u) == 0; }

}  // namespace

// For example, 300 or -1 give 255, while 128 stays 128.
int OpacityAlpha(int alpha) { return alpha < 0 || alpha > kOpaqueAlpha ? kOpaqueAlpha : alpha; }

void SetWindowOpacity(HWND window, int alpha) {
  if (!IsNtFamily()) return;
  SetWindowLongA(window, GWL_EXSTYLE, WS_EX_LAYERED);
  SetLayeredWindowAttributes(window, 0, static_cast<BYTE>(OpacityAlpha(alpha)), LWA_ALPHA);
}
