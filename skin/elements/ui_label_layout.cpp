/*
 * Derives a text label's rectangles: the layout the text is measured in, the clip area 2 pixels
 * inside each edge, and the text band placed top, centre or bottom.
 */
#include "skin/elements/ui_label_layout.h"

RectF LabelMeasureLayout(const RectF& elementRect, bool wrap, float lineHeight) {
  if (wrap) return RectF{};
  return RectF{elementRect.x, elementRect.y, elementRect.width, lineHeight};
}

RectF LabelTextArea(const RectF& bounds) {
  return RectF{bounds.x + 2, bounds.y + 2, bounds.width - 4, bounds.height - 4};
}

RectF LabelTextRect(const RectF& area, bool wrap, int verticalAlign, int textHeight) {
  if (wrap) return area;
  const float height = static_cast<float>(textHeight);
  float top = area.y;
  switch (verticalAlign) {
    case LABEL_ALIGN_TOP: top = area.y + 2; break;
    // Example: an area 20 high with a text 16 high gives top y + 2, and a text 30 high gives y -
    // 5.
    case LABEL_ALIGN_CENTRE: top = area.y + (area.height - height) / 2; break;
    case LABEL_ALIGN_BOTTOM: top = area.y + area.height - height - 2; break;
    default: break;
  }
  return RectF{area.x, top, area.width, height};
}
