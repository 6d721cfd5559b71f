#pragma once
// A window's constant opacity. Windows only.
#include <windows.h>

constexpr int kOpaqueAlpha = 255;

// The alpha a write uses: 0 to 255 as given, anything else 255.
int OpacityAlpha(int alpha);

// On NT-family Windows: the window's extended style becomes WS_EX_LAYERED
// alone (every other extended style bit is dropped) and its constant alpha
// OpacityAlpha(alpha). Elsewhere nothing happens.
void SetWindowOpacity(HWND window, int alpha);
