#pragma once
// A menu window's background, painted by its host once the skin is drawn
// (the host's background-drawn handler): the window cleared transparent, a
// white rounded panel 6 pixels in with a dark outline, three fainter rings
// around it as a soft shadow, and a beige strip down the left behind the
// items' icons.
#include <windows.h>

#include "runtime/gdiplus_flat.h"

void PaintMenuBackground(HWND window, GpGraphics* graphics, int width, int height);
