/*
 * Creates GDI+ canvases, graphics, brushes, pens and rounded-rectangle paths, handing each to its
 * owner; both graphics makers apply the same quality settings.
 */
#include "controls/gdiplus_objects.h"

BitmapPtr NewCanvasBitmap(int width, int height) {
  GpBitmap* bitmap = nullptr;
  // Non-positive sizes return null before GDI+ is called.
  if (width <= 0 || height <= 0 ||
      GdipCreateBitmapFromScan0(width, height, 0, PixelFormat32bppPARGB, nullptr, &bitmap) != Gdiplus::Ok)
    return nullptr;
  return BitmapPtr(bitmap);
}

void UseControlQuality(GpGraphics* graphics) {
  GdipSetSmoothingMode(graphics, Gdiplus::SmoothingModeAntiAlias);
  GdipSetTextRenderingHint(graphics, Gdiplus::TextRenderingHintAntiAliasGridFit);
  GdipSetInterpolationMode(graphics, Gdiplus::InterpolationModeHighQualityBicubic);
  // Half offset puts pixel centres at half coordinates.
  GdipSetPixelOffsetMode(graphics, Gdiplus::PixelOffsetModeHalf);
}

GraphicsPtr GraphicsOn(GpBitmap* bitmap) {
  GpGraphics* graphics = nullptr;
  if (bitmap == nullptr || GdipGetImageGraphicsContext(bitmap, &graphics) != Gdiplus::Ok) return nullptr;
  UseControlQuality(graphics);
  return GraphicsPtr(graphics);
}

GraphicsPtr GraphicsOn(HDC dc) {
  GpGraphics* graphics = nullptr;
  if (GdipCreateFromHDC(dc, &graphics) != Gdiplus::Ok) return nullptr;
  UseControlQuality(graphics);
  return GraphicsPtr(graphics);
}

BrushPtr SolidBrush(ARGB colour) {
  Gdiplus::GpSolidFill* fill = nullptr;
  // A failed creation leaves an empty owner.
  GdipCreateSolidFill(colour, &fill);
  return BrushPtr(fill);
}

PenPtr SolidPen(ARGB colour, float width) {
  GpPen* pen = nullptr;
  GdipCreatePen1(colour, width, Gdiplus::UnitPixel, &pen);
  return PenPtr(pen);
}

PathPtr RoundedRectangle(float x, float y, float width, float height, float radius) {
  GpPath* path = nullptr;
  GdipCreatePath(Gdiplus::FillModeAlternate, &path);
  PathPtr owner(path);
  if (path == nullptr) return owner;
  if (radius <= 0) {
    GdipAddPathRectangle(path, x, y, width, height);
    return owner;
  }
  // Each corner is a quarter arc in a square of twice the radius, clockwise from the top-left at
  // 180 degrees; with width 20 and radius 4 the top-right square starts at x + 12. GDI+ joins
  // consecutive arcs with straight edges, and closing the figure adds the left edge.
  const float d = radius * 2;
  GdipAddPathArc(path, x, y, d, d, 180, 90);
  GdipAddPathArc(path, x + width - d, y, d, d, 270, 90);
  GdipAddPathArc(path, x + width - d, y + height - d, d, d, 0, 90);
  GdipAddPathArc(path, x, y + height - d, d, d, 90, 90);
  GdipClosePathFigure(path);
  return owner;
}
