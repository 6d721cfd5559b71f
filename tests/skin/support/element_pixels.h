#pragma once
// Reading what an element drew into its backing bitmap: straight ARGB
// pixels and the bounding box of the pixels a test is looking for.
#include <cstdint>
#include <functional>

#include "runtime/gdiplus_flat.h"

// The straight (not premultiplied) ARGB of a pixel of a GDI+ bitmap.
inline std::uint32_t BitmapPixel(GpBitmap* bitmap, int x, int y) {
  ARGB colour = 0;
  GdipBitmapGetPixel(bitmap, x, y, &colour);
  return colour;
}

// The smallest box holding every pixel that matches; found is false when
// none does. right and bottom are inclusive.
struct PixelBox {
  bool found = false;
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};

inline PixelBox FindPixels(GpBitmap* bitmap, const std::function<bool(std::uint32_t argb)>& matches) {
  UINT width = 0;
  UINT height = 0;
  GdipGetImageWidth(reinterpret_cast<GpImage*>(bitmap), &width);
  GdipGetImageHeight(reinterpret_cast<GpImage*>(bitmap), &height);
  PixelBox box;
  for (int y = 0; y < static_cast<int>(height); ++y) {
    for (int x = 0; x < static_cast<int>(width); ++x) {
      if (!matches(BitmapPixel(bitmap, x, y))) continue;
      if (!box.found) {
        box = PixelBox{true, x, y, x, y};
        continue;
      }
      if (x < box.left) box.left = x;
      if (x > box.right) box.right = x;
      if (y < box.top) box.top = y;
      if (y > box.bottom) box.bottom = y;
    }
  }
  return box;
}

inline bool Drawn(std::uint32_t argb) { return (argb >> 24) != 0; }

// True when the colours (alpha left out) differ by at most tolerance in each
// channel. An element's bitmap is premultiplied: a pixel of partial alpha
// read back as straight colour may be a level or two off what was drawn.
inline bool RgbNear(std::uint32_t argb, std::uint32_t rgb, int tolerance = 2) {
  for (int shift : {0, 8, 16}) {
    const int a = static_cast<int>((argb >> shift) & 0xFF);
    const int b = static_cast<int>((rgb >> shift) & 0xFF);
    if (a - b > tolerance || b - a > tolerance) return false;
  }
  return true;
}

// The alpha and colour of the most opaque pixel drawn.
inline std::uint32_t MostOpaquePixel(GpBitmap* bitmap) {
  UINT width = 0;
  UINT height = 0;
  GdipGetImageWidth(reinterpret_cast<GpImage*>(bitmap), &width);
  GdipGetImageHeight(reinterpret_cast<GpImage*>(bitmap), &height);
  std::uint32_t best = 0;
  for (int y = 0; y < static_cast<int>(height); ++y)
    for (int x = 0; x < static_cast<int>(width); ++x) {
      const std::uint32_t pixel = BitmapPixel(bitmap, x, y);
      if ((pixel >> 24) > (best >> 24)) best = pixel;
    }
  return best;
}
