#include "skin/text/text_measure.h"

#include <cmath>

#include "skin/text/text_conversion.h"

bool MeasureText(GpGraphics* graphics, const std::string& text, GpFont* font, GpStringFormat* format,
                 const RectF& layout, RectF& bounding) {
  const std::wstring wide = AnsiToWide(text);
  const Gdiplus::RectF layoutRect(layout.x, layout.y, layout.width, layout.height);
  Gdiplus::RectF box;
  const GpStatus status =
      GdipMeasureString(graphics, wide.c_str(), -1, font, &layoutRect, format, &box, nullptr, nullptr);
  if (!GdipOk(status)) return false;
  bounding = RectF{box.X, box.Y, box.Width, box.Height};
  return true;
}

int RoundHalfAwayFromZero(float value) { return static_cast<int>(std::lround(static_cast<double>(value))); }

TextSize MeasureRounded(GpGraphics* graphics, const std::string& text, GpFont* font, GpStringFormat* format,
                        const RectF& layout) {
  if (graphics == nullptr) return TextSize{};
  RectF box;
  if (!MeasureText(graphics, text, font, format, layout, box)) return TextSize{};
  return TextSize{RoundHalfAwayFromZero(box.width), RoundHalfAwayFromZero(box.height)};
}
