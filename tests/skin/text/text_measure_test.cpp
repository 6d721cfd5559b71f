/*
 * Checks MeasureText with the module's default font on a 10-by-10 canvas. Widths grow with the
 * character count, a CRLF splits the text into lines, and a layout width wraps it. A null font
 * fails and leaves the output rectangle unchanged.
 */
#include <gtest/gtest.h>

#include "skin/platform/module_values.h"
#include "skin/text/text_measure.h"
#include "tests/skin/support/test_canvas.h"

namespace {

TEST(MeasureText, MeasuresGbkTextsWithTheModuleFont) {
  PargbCanvas canvas(10, 10);
  ASSERT_NE(DefaultFont(), nullptr);
  RectF one, two, lines;
  ASSERT_TRUE(MeasureText(canvas.graphics.get(), "确认", DefaultFont(), nullptr, RectF{}, one));
  ASSERT_TRUE(MeasureText(canvas.graphics.get(), "确认确认", DefaultFont(), nullptr, RectF{}, two));
  ASSERT_TRUE(MeasureText(canvas.graphics.get(), "确认\r\n确认", DefaultFont(), nullptr, RectF{}, lines));
  EXPECT_GT(one.width, 12.0f) << "two 12-pixel characters";
  EXPECT_GT(two.width, one.width * 1.5f);
  // The CRLF gives two lines, each as wide as "确认", so the block keeps that width within a pixel
  // and about doubles in height.
  EXPECT_NEAR(lines.width, one.width, 1.0f);
  EXPECT_GT(lines.height, one.height * 1.5f);

  // A layout width wraps the text into lines.
  RectF wrapped;
  ASSERT_TRUE(MeasureText(canvas.graphics.get(), "确认确认", DefaultFont(), nullptr,
                          RectF{0, 0, one.width + 1, 0}, wrapped));
  EXPECT_GT(wrapped.height, one.height * 1.5f);

  RectF untouched{1, 2, 3, 4};
  // Without a font the call fails, and the rectangle must keep its earlier values.
  EXPECT_FALSE(MeasureText(canvas.graphics.get(), "确认", nullptr, nullptr, RectF{}, untouched));
  EXPECT_EQ(untouched, (RectF{1, 2, 3, 4}));
}

}  // namespace
