/*
 * Pushes a finished surface to its window: per-pixel alpha for layered windows, a dirty-rectangle
 * copy otherwise.
 */
#include "skin/paint/surface_present.h"

BOOL PresentLayered(HWND window, HDC dc, HostSize size) {
  SIZE extent{size.width, size.height};
  POINT source{0, 0};
  BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
  return UpdateLayeredWindow(window, nullptr, nullptr, &extent, dc, &source, 0, &blend, ULW_ALPHA);
}

void PaintFromBackBuffer(HWND window, HDC windowDC, HDC bufferDC) {
  PAINTSTRUCT paint{};
  BeginPaint(window, &paint);
  const RECT& r = paint.rcPaint;
  // Same coordinates on both sides: the buffer's origin is the window's origin.
  BitBlt(windowDC, r.left, r.top, r.right - r.left, r.bottom - r.top, bufferDC, r.left, r.top, SRCCOPY);
  EndPaint(window, &paint);
}
