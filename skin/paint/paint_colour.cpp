#include "skin/paint/paint_colour.h"

#include "skin/paint/colour.h"

int SplitArgb(ARGB colour, ArgbParts& parts) {
  parts.alpha = static_cast<int>(colour >> 24);
  parts.red = static_cast<int>((colour >> 16) & 0xFF);
  parts.green = static_cast<int>((colour >> 8) & 0xFF);
  parts.blue = static_cast<int>(colour & 0xFF);
  return parts.alpha;
}

bool IsDarkColour(ARGB colour) {
  ArgbParts parts;
  SplitArgb(colour, parts);
  const double luma = 0.299 * parts.red + 0.587 * parts.green + 0.114 * parts.blue;
  // A grey of 192 has a luma of 192 up to rounding and counts as light.
  return luma - 192 < -0.0000001;
}

bool IsBackgroundDark(HDC backgroundCache, const RectF& rect) {
  if (backgroundCache == nullptr) return false;
  const double fractions[] = {0.2, 0.5, 0.8};
  int columns[3];
  int rows[3];
  for (int i = 0; i < 3; ++i) {
    columns[i] = static_cast<int>(rect.x + fractions[i] * rect.width);
    rows[i] = static_cast<int>(rect.y + fractions[i] * rect.height);
  }
  int dark = 0;
  for (int row : rows) {
    for (int column : columns) {
      // Outside the surface GetPixel answers CLR_INVALID, which reads as
      // white: a light point.
      const COLORREF pixel = GetPixel(backgroundCache, column, row);
      if (IsDarkColour(ArgbFromColour(pixel, 255))) ++dark;
    }
  }
  return dark > 4;
}
