// A menu window's background: cleared transparent, the translucent white
// panel with its outline and shadow rings, and the strip on the left.
#include <gtest/gtest.h>

#include "skin/menu/menu_background.h"
#include "tests/skin/support/element_pixels.h"
#include "tests/skin/support/test_canvas.h"

namespace {

TEST(MenuBackground, PanelRingsAndStrip) {
  const int w = 150;
  const int h = 107;
  PargbCanvas canvas(w, h);
  GdipGraphicsClear(canvas.graphics.get(), 0xFFFF0000);  // whatever the back buffer held
  PaintMenuBackground(nullptr, canvas.graphics.get(), w, h);
  GdipFlush(canvas.graphics.get(), Gdiplus::FlushIntentionSync);
  auto at = [&canvas](int x, int y) { return BitmapPixel(canvas.bitmap.get(), x, y); };

  // The corners and the margin outside the rings are cleared.
  for (const POINT p : {POINT{0, 0}, POINT{w - 1, h - 1}, POINT{1, 50}, POINT{75, 1}}) {
    EXPECT_EQ(AlphaOf(at(p.x, p.y)), 0) << p.x << "," << p.y;
  }
  // The panel: white at alpha 234.
  const std::uint32_t panel = at(100, 50);
  EXPECT_NEAR(AlphaOf(panel), 234, 1);
  EXPECT_TRUE(RgbNear(panel, 0xFFFFFF));
  // The strip: opaque 0xECE4D1 (a COLORREF: red 0xD1, green 0xE4, blue 0xEC).
  const std::uint32_t strip = at(20, 50);
  EXPECT_EQ(AlphaOf(strip), 255);
  EXPECT_TRUE(RgbNear(strip, 0xD1E4EC));
  EXPECT_EQ(AlphaOf(at(20, 6)), AlphaOf(at(100, 6))) << "the strip stays inside the panel's top";
  // The panel's outline is darker than the panel; the rings outside it
  // fade out.
  const std::uint32_t outline = at(100, 6);
  EXPECT_LT(RedOf(outline), RedOf(panel));
  EXPECT_GT(AlphaOf(at(100, 4)), AlphaOf(at(100, 3)));
  EXPECT_GT(AlphaOf(at(100, 4)), 0);
}

}  // namespace
