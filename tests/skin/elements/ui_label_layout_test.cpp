// Where the text label measures and places its text.
#include <gtest/gtest.h>

#include "skin/elements/ui_label_layout.h"

namespace {

TEST(LabelLayout, SingleLineBandFollowsTheVerticalAlignment) {
  const RectF area = LabelTextArea(RectF{0, 0, 100, 40});
  ASSERT_EQ(area, (RectF{2, 2, 96, 36}));
  struct Case {
    int verticalAlign;
    int textHeight;
    float top;
  };
  const Case cases[] = {
      {LABEL_ALIGN_TOP, 14, area.y + 2},
      {LABEL_ALIGN_CENTRE, 14, area.y + (area.height - 14) / 2},
      {LABEL_ALIGN_CENTRE, 15, area.y + 10.5f},
      {LABEL_ALIGN_BOTTOM, 14, area.y + area.height - 14 - 2},
      // Any other value: the very top, two pixels above the top alignment.
      {3, 14, area.y},
      {-1, 14, area.y},
      // A text taller than the area starts above it when centred.
      {LABEL_ALIGN_CENTRE, 50, area.y - 7},
  };
  for (const Case& c : cases) {
    const RectF band = LabelTextRect(area, false, c.verticalAlign, c.textHeight);
    EXPECT_EQ(band, (RectF{area.x, c.top, area.width, static_cast<float>(c.textHeight)}))
        << "align " << c.verticalAlign << " height " << c.textHeight;
  }
}

TEST(LabelLayout, WrappedTextTakesTheWholeAreaAndIsMeasuredUnbounded) {
  const RectF area = LabelTextArea(RectF{5, 6, 80, 50});
  for (int align : {LABEL_ALIGN_TOP, LABEL_ALIGN_CENTRE, LABEL_ALIGN_BOTTOM, 7}) {
    EXPECT_EQ(LabelTextRect(area, true, align, 14), area) << align;
  }
  EXPECT_EQ(LabelMeasureLayout(RectF{5, 6, 80, 50}, true, 14.5f), RectF{});
  EXPECT_EQ(LabelMeasureLayout(RectF{5, 6, 80, 50}, false, 14.5f), (RectF{5, 6, 80, 14.5f}));
}

}  // namespace
