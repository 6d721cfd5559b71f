#pragma once
// Light or dark: the push button and the text label pick black or white
// text from the skin under them when their automatic text colour is on.
#include <windows.h>

#include "runtime/gdiplus_flat.h"
#include "skin/platform/rect_f.h"

// The four bytes of an ARGB colour; answers the alpha.
struct ArgbParts {
  int alpha = 0;
  int red = 0;
  int green = 0;
  int blue = 0;
};
int SplitArgb(ARGB colour, ArgbParts& parts);

// True when the colour's luma (0.299 R + 0.587 G + 0.114 B) is below 192.
// Alpha plays no part.
bool IsDarkColour(ARGB colour);

// True when more than four of nine sample points (at 20 %, 50 % and 80 % of
// rect, which is in window coordinates) of a host's skin without elements
// (its background cache, a device context) are dark. A point outside the
// cache counts as light. False without a cache.
bool IsBackgroundDark(HDC backgroundCache, const RectF& rect);
