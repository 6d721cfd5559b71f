#pragma once
// Measuring GBK texts with GDI+.
#include <string>

#include "runtime/gdiplus_flat.h"
#include "skin/platform/rect_f.h"

// The box the text needs when drawn with font and format (either may be
// null) inside layout; a layout of zero size sets no bounds. True when GDI+
// measured it.
bool MeasureText(GpGraphics* graphics, const std::string& text, GpFont* font, GpStringFormat* format,
                 const RectF& layout, RectF& bounding);

// A measured text in whole pixels, each side rounded half away from zero.
struct TextSize {
  int width = 0;
  int height = 0;
};

int RoundHalfAwayFromZero(float value);

// Measures text (GBK) within layout (a zero-size layout sets no bounds).
// 0 x 0 without graphics or when GDI+ cannot measure.
TextSize MeasureRounded(GpGraphics* graphics, const std::string& text, GpFont* font, GpStringFormat* format,
                        const RectF& layout);
