#pragma once
// What a message box paints over its skin, once the host has painted the
// skin (the host's background-drawn handler): the frosted strip in three
// stretched bands and, for a box with an icon, the icon's cell of the icon
// strip at (30, 40). The pictures are decoded on every paint and disposed
// right after.
#include <windows.h>

#include "runtime/gdiplus_flat.h"

// Paints the strip over width x height of graphics, and the icon when
// window is a message box (its "Ex_Wnd_Flags") with a non-zero icon type
// (its "Ex_DirectUI_MsgBox").
void PaintMsgBoxBackground(HWND window, GpGraphics* graphics, int width, int height);
