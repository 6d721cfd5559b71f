#pragma once
// Pushing a finished surface to its window: per-pixel alpha for a layered
// window, a copy of the dirty rectangle for an ordinary one.
#include <windows.h>

// A window's width and height in pixels (GetWindowRect right - left,
// bottom - top): the size of the surfaces a host keeps for it.
struct HostSize {
  int width = 0;
  int height = 0;
};
inline bool operator==(const HostSize& a, const HostSize& b) { return a.width == b.width && a.height == b.height; }
inline bool operator!=(const HostSize& a, const HostSize& b) { return !(a == b); }

// UpdateLayeredWindow of the whole surface in dc (size given, source at
// (0, 0), position unchanged, no colour key) with the surface's own
// per-pixel alpha (AC_SRC_OVER, constant alpha 255, AC_SRC_ALPHA; ULW_ALPHA).
// Callers go on whatever it answers; the answer is returned for diagnosis.
BOOL PresentLayered(HWND window, HDC dc, HostSize size);

// The host's WM_PAINT: BeginPaint validates the window, and the paint
// rectangle is copied from bufferDC onto windowDC, the DC the host took at
// attach (the DC from BeginPaint is not drawn into).
void PaintFromBackBuffer(HWND window, HDC windowDC, HDC bufferDC);
