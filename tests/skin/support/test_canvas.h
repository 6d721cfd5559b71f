#pragma once
// Small GDI+ fixtures for the skin tests: premultiplied bitmaps whose
// pixels the test can read, and pixel reads of decoded images.
#include <cstdint>
#include <vector>

#include "runtime/gdiplus_owners.h"

// A premultiplied 32-bit bitmap drawing into memory the test reads.
struct PargbCanvas {
  PargbCanvas(int w, int h) : width(w), height(h), pixels(static_cast<size_t>(w * h), 0xDEADBEEF) {
    GpBitmap* raw = nullptr;
    GdipCreateBitmapFromScan0(w, h, w * 4, PixelFormat32bppPARGB, reinterpret_cast<BYTE*>(pixels.data()), &raw);
    bitmap.reset(raw);
    GpGraphics* g = nullptr;
    if (raw != nullptr) GdipGetImageGraphicsContext(raw, &g);
    graphics.reset(g);
  }
  std::uint32_t At(int x, int y) {
    GdipFlush(graphics.get(), Gdiplus::FlushIntentionSync);
    return pixels[static_cast<size_t>(y * width + x)];
  }
  int width, height;
  std::vector<std::uint32_t> pixels;  // 0xAARRGGBB, premultiplied
  BitmapPtr bitmap;
  GraphicsPtr graphics;
};

// The straight ARGB colour of a pixel of a decoded image.
inline std::uint32_t PixelOf(GpImage* image, int x, int y) {
  ARGB colour = 0;
  GdipBitmapGetPixel(reinterpret_cast<GpBitmap*>(image), x, y, &colour);
  return colour;
}

inline int AlphaOf(std::uint32_t argb) { return static_cast<int>(argb >> 24); }
inline int RedOf(std::uint32_t argb) { return static_cast<int>((argb >> 16) & 0xFF); }
inline int GreenOf(std::uint32_t argb) { return static_cast<int>((argb >> 8) & 0xFF); }
inline int BlueOf(std::uint32_t argb) { return static_cast<int>(argb & 0xFF); }
