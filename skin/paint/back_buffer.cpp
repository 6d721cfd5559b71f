/*
 * Rebuilds the screen-compatible surface and its anti-aliased graphics.
 */
#include "skin/paint/back_buffer.h"

void BackBuffer::Create(int width, int height) {
  // The graphics lives on the surface's DC, so it goes first.
  graphics_.reset();
  surface_.Create(nullptr, width, height);

  GpGraphics* graphics = nullptr;
  if (surface_.dc() && GdipOk(GdipCreateFromHDC(surface_.dc(), &graphics))) {
    graphics_.reset(graphics);
    GdipSetSmoothingMode(graphics, Gdiplus::SmoothingModeAntiAlias);
    GdipSetTextRenderingHint(graphics, Gdiplus::TextRenderingHintAntiAliasGridFit);
  }
}

void BackBuffer::Free() {
  graphics_.reset();
  surface_.Release();
}
