#pragma once
// Where the text label puts its text: the area measured, the inset the text
// is clipped to and the text rectangle of the single-line and wrapped
// layouts. Pure arithmetic on rectangles.
#include "skin/platform/rect_f.h"

// Vertical placements of a single-line text (`verticalAlign`); any other
// value puts the text at the very top of the inset area.
constexpr int LABEL_ALIGN_TOP = 0;
constexpr int LABEL_ALIGN_CENTRE = 1;
constexpr int LABEL_ALIGN_BOTTOM = 2;

// The layout the text is measured in: without bounds when it wraps, else
// one line of lineHeight within the element's width.
RectF LabelMeasureLayout(const RectF& elementRect, bool wrap, float lineHeight);

// The area inside the label's 2-pixel margin; the text is clipped to it.
RectF LabelTextArea(const RectF& bounds);

// The rectangle the text is drawn in: the whole area when it wraps, else a
// band of textHeight placed by verticalAlign (top and bottom keep 2 pixels
// from the area's edges; centre may start above the area for a text taller
// than it).
RectF LabelTextRect(const RectF& area, bool wrap, int verticalAlign, int textHeight);
