#pragma once
// Pictures for the painter tests: the bytes of a 24-bit BMP file whose
// pixels a function gives, which GDI+ decodes like any compiled-in picture.
#include <cstdint>
#include <functional>

#include "runtime/bitmap_image.h"
#include "runtime/bytes.h"

// colourAt(x, y) -> COLORREF (0x00BBGGRR), y from the top.
inline Bytes BmpPicture(int width, int height, const std::function<std::uint32_t(int x, int y)>& colourAt) {
  BitmapImage image = BitmapConstruct();
  BitmapCreate(image, width, height, 24);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) BitmapSetPixel(image, x, y, colourAt(x, y));
  return BitmapData(image);
}

inline Bytes SolidBmp(int width, int height, std::uint32_t colour) {
  return BmpPicture(width, height, [colour](int, int) { return colour; });
}
