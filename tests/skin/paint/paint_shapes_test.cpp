// Shapes on a small premultiplied surface: rounded paths and their fills and
// outlines, gradients and the border styles. The surface is drawn without
// anti-aliasing, so a 1-pixel pen at whole coordinates lights whole pixels.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "skin/paint/paint_shapes.h"
#include "tests/skin/support/host_test_window.h"
#include "tests/skin/support/test_canvas.h"

namespace {

struct Canvas : PargbCanvas {
  Canvas(int w, int h) : PargbCanvas(w, h) { GdipGraphicsClear(graphics.get(), 0); }
};

// Premultiplied pixel of an opaque or translucent colour, as the surface
// stores it.
std::uint32_t Premultiplied(ARGB colour) {
  const std::uint32_t a = colour >> 24;
  auto scale = [a](std::uint32_t c) { return (c * a + 127) / 255; };
  return a << 24 | scale((colour >> 16) & 0xFF) << 16 | scale((colour >> 8) & 0xFF) << 8 | scale(colour & 0xFF);
}

bool Near(std::uint32_t actual, std::uint32_t expected, int tolerance = 2) {
  for (int shift = 0; shift < 32; shift += 8) {
    const int a = static_cast<int>((actual >> shift) & 0xFF);
    const int e = static_cast<int>((expected >> shift) & 0xFF);
    if (std::abs(a - e) > tolerance) return false;
  }
  return true;
}

TEST(PaintShapes, InflateRectFAddsToEachField) {
  RectF rect{10, 20, 30, 40};
  InflateRectF(-1, 2, 3.5f, -4, rect);
  EXPECT_EQ(rect, (RectF{9, 22, 33.5f, 36}));
}

TEST(PaintShapes, RoundRectPathPlacesItsFourCornerArcs) {
  StartGdiplus();
  // Corner size 8 on (0, 0, 100, 30): arcs bounded by 8 x 8 squares at
  // (0, 0), (91, 0), (91, 21) and (0, 21); each arc starts at the point its
  // start angle gives on its square.
  PathPtr path = RoundRectPath(RectF{0, 0, 100, 30}, 8);
  ASSERT_TRUE(path);
  int count = 0;
  GdipGetPointCount(path.get(), &count);
  ASSERT_GT(count, 0);
  std::vector<Gdiplus::PointF> points(static_cast<size_t>(count));
  GdipGetPathPoints(path.get(), points.data(), count);
  auto has = [&](float x, float y) {
    for (const auto& p : points)
      if (std::fabs(p.X - x) < 0.01f && std::fabs(p.Y - y) < 0.01f) return true;
    return false;
  };
  const struct { float x, y; } arcStarts[] = {
      {0, 4},    // (0, 0) from 180 degrees
      {95, 0},   // (91, 0) from 270 degrees
      {99, 25},  // (91, 21) from 0 degrees
      {4, 29},   // (0, 21) from 90 degrees
  };
  for (const auto& start : arcStarts) EXPECT_TRUE(has(start.x, start.y)) << start.x << "," << start.y;

  Gdiplus::RectF bounds;
  GdipGetPathWorldBounds(path.get(), &bounds, nullptr, nullptr);
  EXPECT_NEAR(bounds.X, 0, 0.01);
  EXPECT_NEAR(bounds.Y, 0, 0.01);
  EXPECT_NEAR(bounds.Width, 99, 0.01);  // the outline ends at x + width - 1
  EXPECT_NEAR(bounds.Height, 29, 0.01);

  BYTE types[64] = {};
  ASSERT_LE(count, 64);
  GdipGetPathTypes(path.get(), types, count);
  EXPECT_TRUE(types[count - 1] & Gdiplus::PathPointTypeCloseSubpath);
}

TEST(PaintShapes, RoundRectFillAndOutlineStayInsideTheRectangleAndSpareTheCorners) {
  StartGdiplus();
  const ARGB red = 0xFFFF0000;
  const RectF rect{2, 2, 40, 20};
  struct Probe {
    int x, y;
    bool filled, outlined;
  };
  const Probe probes[] = {
      {22, 12, true, false},  // centre
      {22, 2, true, true},    // top edge
      {2, 12, true, true},    // left edge
      {40, 12, true, false},  // last filled column
      {41, 12, false, true},  // the outline's right edge: x + width - 1
      {2, 2, false, false},   // corners are cut
      {41, 21, false, false},
      {42, 12, false, false},  // beyond the outline
      {22, 22, false, false},
  };
  Canvas filled(50, 30);
  FillRoundRect(filled.graphics.get(), rect, 8.9f, red);  // 8.9 is taken as 8
  Canvas outlined(50, 30);
  DrawRoundRect(outlined.graphics.get(), rect, 8, red);
  for (const Probe& p : probes) {
    SCOPED_TRACE(testing::Message() << "(" << p.x << ", " << p.y << ")");
    EXPECT_EQ(AlphaOf(filled.At(p.x, p.y)) != 0, p.filled);
    EXPECT_EQ(AlphaOf(outlined.At(p.x, p.y)) != 0, p.outlined);
  }
}

TEST(PaintShapes, FillGradientRunsFromColourOneToColourTwoInItsDirection) {
  StartGdiplus();
  const ARGB red = 0xFFFF0000, blue = 0xFF0000FF;
  struct Case {
    int mode;
    int firstX, firstY, lastX, lastY;  // pixels next to the two ends
  };
  const Case cases[] = {{GRADIENT_VERTICAL, 5, 0, 5, 18}, {GRADIENT_HORIZONTAL, 0, 5, 18, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    Canvas canvas(24, 24);
    FillGradient(canvas.graphics.get(), RectF{0, 0, 20, 20}, red, blue, c.mode);
    const std::uint32_t first = canvas.At(c.firstX, c.firstY);
    const std::uint32_t last = canvas.At(c.lastX, c.lastY);
    EXPECT_EQ(AlphaOf(first), 255);
    EXPECT_GT(RedOf(first), 200);
    EXPECT_LT(BlueOf(first), 55);
    EXPECT_GT(BlueOf(last), 200);
    EXPECT_LT(RedOf(last), 55);
    // The fill covers (x, y, width - 1, height - 1): column and row 19 stay empty.
    EXPECT_EQ(canvas.At(19, 5), 0u);
    EXPECT_EQ(canvas.At(5, 19), 0u);
  }
}

TEST(PaintShapes, PlainBorderStylesOutlineTheRectangleMinusOne) {
  StartGdiplus();
  const RectF rect{2, 3, 20, 10};  // outline from (2, 3) to (21, 12)
  struct Case {
    const char* name;
    std::uint32_t style;
    ARGB colour;
    ARGB expected;  // 0: nothing drawn
    bool dashed;
  };
  const Case cases[] = {
      {"none", OUTLINE_NONE, 0, 0, false},
      {"none ignores a colour", OUTLINE_NONE, 0xFFFF0000, 0, false},
      {"flat default grey", OUTLINE_FLAT, 0, 0xFF646464, false},
      {"flat given colour", OUTLINE_FLAT, 0xFF0000FF, 0xFF0000FF, false},
      {"dashed default black 120", OUTLINE_DASHED, 0, 0x78000000, true},
      {"dashed given colour", OUTLINE_DASHED, 0xFF00FF00, 0xFF00FF00, true},
      {"half-transparent red", 0x80FF0000, 0, 0x80FF0000, false},
      {"a colour style ignores the colour argument", 0xFF00FF00, 0xFFFF0000, 0xFF00FF00, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Canvas canvas(30, 20);
    DrawBorder(canvas.graphics.get(), rect, c.style, c.colour);
    int lit = 0, unlit = 0;
    for (int x = 2; x <= 21; ++x) {
      const std::uint32_t top = canvas.At(x, 3);
      if (top == 0) {
        ++unlit;
      } else {
        ++lit;
        EXPECT_TRUE(Near(top, Premultiplied(c.expected))) << std::hex << top;
      }
    }
    if (c.expected == 0) {
      for (std::uint32_t p : canvas.pixels) ASSERT_EQ(p, 0u);
      continue;
    }
    EXPECT_GT(lit, 0);
    EXPECT_EQ(unlit > 0, c.dashed);  // dashes leave gaps, solid lines none
    // Corners of the outline, and nothing beyond it or inside it.
    EXPECT_NE(canvas.At(2, 3), 0u);
    EXPECT_NE(canvas.At(21, 12) | canvas.At(20, 12) | canvas.At(21, 11), 0u);
    EXPECT_EQ(canvas.At(22, 8), 0u);
    EXPECT_EQ(canvas.At(10, 13), 0u);
    EXPECT_EQ(canvas.At(10, 8), 0u);
  }
}

TEST(PaintShapes, SunkenAndRaisedBordersPutDarkAndLightEdgesOppositeEachOther) {
  StartGdiplus();
  const ARGB sunkenDark = 0xA0000000, raisedDark = 0xA8000000, light = 0xF5FFFFFF;
  const RectF rect{2, 2, 20, 12};  // edges at x 2 and 21, y 2 and 13
  struct Case {
    std::uint32_t style;
    ARGB top, left, bottom, right;
  };
  const Case cases[] = {
      {OUTLINE_SUNKEN, sunkenDark, sunkenDark, light, light},
      {OUTLINE_RAISED, light, light, raisedDark, raisedDark},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.style);
    Canvas canvas(30, 20);
    DrawBorder(canvas.graphics.get(), rect, c.style);
    EXPECT_TRUE(Near(canvas.At(10, 2), Premultiplied(c.top))) << std::hex << canvas.At(10, 2);
    EXPECT_TRUE(Near(canvas.At(2, 8), Premultiplied(c.left))) << std::hex << canvas.At(2, 8);
    EXPECT_TRUE(Near(canvas.At(10, 13), Premultiplied(c.bottom))) << std::hex << canvas.At(10, 13);
    EXPECT_TRUE(Near(canvas.At(21, 8), Premultiplied(c.right))) << std::hex << canvas.At(21, 8);
    EXPECT_EQ(canvas.At(10, 8), 0u);
    EXPECT_EQ(canvas.At(10, 14), 0u);
  }
}

TEST(PaintShapes, ClipRectAndResetClipBoundWhatIsDrawn) {
  StartGdiplus();
  Canvas canvas(20, 20);
  SetClipRect(canvas.graphics.get(), RectF{5, 5, 5, 5}, Gdiplus::CombineModeReplace);
  DrawLine(canvas.graphics.get(), 0xFFFF0000, 0, 7, 19, 7);
  EXPECT_EQ(canvas.At(2, 7), 0u);
  EXPECT_NE(canvas.At(7, 7), 0u);
  EXPECT_EQ(canvas.At(12, 7), 0u);
  ResetClip(canvas.graphics.get());
  DrawLine(canvas.graphics.get(), 0xFF0000FF, 0, 15, 19, 15, 1.0f);
  EXPECT_NE(canvas.At(2, 15), 0u);
  EXPECT_NE(canvas.At(17, 15), 0u);
}

}  // namespace
