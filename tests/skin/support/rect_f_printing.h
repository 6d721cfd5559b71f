#pragma once
// Printing RectF in test failures: "(x, y, width, height)". Portable.
#include <ostream>

#include "skin/platform/rect_f.h"

inline std::ostream& operator<<(std::ostream& out, const RectF& r) {
  return out << "(" << r.x << ", " << r.y << ", " << r.width << ", " << r.height << ")";
}
