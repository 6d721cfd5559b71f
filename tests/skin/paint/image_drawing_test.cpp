// Drawing pictures for the skin: the mean colour of a picture, a part of a
// picture stretched, a picture at its own size and centred, the nine-grid
// and the faded edges, read back from a premultiplied canvas.
#include "skin/paint/image_drawing.h"

#include <gtest/gtest.h>

#include "runtime/loaded_image.h"
#include "skin/paint/colour.h"
#include "tests/skin/support/host_test_window.h"
#include "tests/skin/support/test_canvas.h"
#include "tests/skin/support/test_pictures.h"

namespace {

constexpr std::uint32_t kRed = 0x0000FF;   // COLORREF
constexpr std::uint32_t kBlue = 0xFF0000;
constexpr std::uint32_t kGreen = 0x00FF00;

TEST(AverageImageColour, TheMeanOfThePictureAsAColorref) {
  StartGdiplus();
  HDC screen = GetDC(nullptr);
  const LoadedImage halves =
      LoadImageFromBytes(BmpPicture(20, 10, [](int x, int) { return x < 10 ? kRed : kBlue; }));
  ASSERT_TRUE(halves);
  EXPECT_EQ(AverageImageColour(screen, halves.get()), RGB(127, 0, 127));

  const LoadedImage grey = LoadImageFromBytes(SolidBmp(7, 3, RGB(10, 200, 30)));
  EXPECT_EQ(AverageImageColour(screen, grey.get()), RGB(10, 200, 30));
  // Three rows of (0, 0, 0) and one of (100, 40, 8): the mean truncates.
  const LoadedImage rows = LoadImageFromBytes(BmpPicture(2, 4, [](int, int y) { return y == 3 ? RGB(100, 40, 8) : 0u; }));
  EXPECT_EQ(AverageImageColour(screen, rows.get()), RGB(25, 10, 2));

  EXPECT_EQ(AverageImageColour(screen, nullptr), 0u) << "no picture: black";
  ReleaseDC(nullptr, screen);
}

TEST(DrawImageRectRect, StretchesTheSourceOrTheWholeImage) {
  StartGdiplus();
  // 16 x 8: red left half, blue right half.
  const LoadedImage image = LoadImageFromBytes(BmpPicture(16, 8, [](int x, int) { return x < 8 ? kRed : kBlue; }));
  ASSERT_TRUE(image);
  struct Case { RectF source; bool sourceGiven; std::uint32_t left; std::uint32_t right; };
  const Case cases[] = {
      {RectF{0, 0, 8, 8}, true, 0xFFFF0000, 0xFFFF0000},   // the red half only
      {RectF{8, 0, 8, 8}, true, 0xFF0000FF, 0xFF0000FF},   // the blue half only
      {RectF{0, 0, 1, 1}, false, 0xFFFF0000, 0xFF0000FF},  // whole image
  };
  for (const Case& c : cases) {
    PargbCanvas canvas(32, 16);
    GdipGraphicsClear(canvas.graphics.get(), 0);
    EXPECT_EQ(DrawImageRectRect(canvas.graphics.get(), image.get(), RectF{0, 0, 32, 16}, c.source, c.sourceGiven),
              Gdiplus::Ok);
    EXPECT_EQ(canvas.At(4, 8), c.left);
    EXPECT_EQ(canvas.At(27, 8), c.right);
  }
}

TEST(DrawImageAt, OwnSizeAtTheCornerOrCentredRoundingHalvesAway) {
  StartGdiplus();
  const LoadedImage image = LoadImageFromBytes(SolidBmp(5, 5, kRed));
  ASSERT_TRUE(image);
  struct Case {
    const char* name;
    RectF rect;
    bool centred;
    int left, top;  // where the 5 x 5 picture lands
  };
  const Case cases[] = {
      {"at the corner", {4, 6, 10, 10}, false, 4, 6},
      {"centred: 2.5 rounds to 3", {0, 0, 10, 10}, true, 3, 3},
      {"centred in a rectangle smaller than the picture", {10, 10, 2, 2}, true, 9, 9},  // 8.5 -> 9
  };
  for (const Case& c : cases) {
    PargbCanvas canvas(20, 20);
    GdipGraphicsClear(canvas.graphics.get(), 0);
    DrawImageAt(canvas.graphics.get(), image.get(), c.rect, c.centred);
    EXPECT_EQ(canvas.At(c.left, c.top), 0xFFFF0000u) << c.name;
    EXPECT_EQ(canvas.At(c.left + 4, c.top + 4), 0xFFFF0000u) << c.name;
    EXPECT_EQ(canvas.At(c.left - 1, c.top), 0u) << c.name;
    EXPECT_EQ(canvas.At(c.left + 5, c.top + 4), 0u) << c.name << ": the picture is drawn at its own size";
  }
}

TEST(DrawNineGrid, CornersKeepTheirSizeEdgesAndCentreStretch) {
  StartGdiplus();
  // 30 x 30: a 10-pixel red frame with green edge middles and a blue centre.
  const LoadedImage image = LoadImageFromBytes(BmpPicture(30, 30, [](int x, int y) {
    const bool middleX = x >= 10 && x < 20;
    const bool middleY = y >= 10 && y < 20;
    if (middleX && middleY) return kBlue;
    if (middleX || middleY) return kGreen;
    return kRed;
  }));
  ASSERT_TRUE(image);
  PargbCanvas canvas(100, 50);
  GdipGraphicsClear(canvas.graphics.get(), 0);
  DrawNineGrid(canvas.graphics.get(), image.get(), RectF{0, 0, 100, 50}, RectF{10, 10, 10, 10});
  struct Case {
    int x, y;
    std::uint32_t argb;
  };
  // Samples well inside each piece (the stretching blends across their seams).
  const Case cases[] = {
      {4, 4, 0xFFFF0000},   {95, 4, 0xFFFF0000},  {4, 45, 0xFFFF0000}, {95, 45, 0xFFFF0000},  // corners, 10 x 10
      {50, 4, 0xFF00FF00},  {50, 45, 0xFF00FF00}, {4, 25, 0xFF00FF00}, {95, 25, 0xFF00FF00},  // edges
      {50, 25, 0xFF0000FF}, {15, 15, 0xFF0000FF}, {70, 30, 0xFF0000FF},                      // centre, 80 x 30
  };
  for (const Case& c : cases) EXPECT_EQ(canvas.At(c.x, c.y), c.argb) << "(" << c.x << ", " << c.y << ")";

  // Without a picture or a graphics nothing happens.
  DrawNineGrid(canvas.graphics.get(), nullptr, RectF{0, 0, 100, 50}, RectF{10, 10, 10, 10});
  DrawNineGrid(nullptr, image.get(), RectF{0, 0, 100, 50}, RectF{10, 10, 10, 10});
  EXPECT_EQ(canvas.At(50, 25), 0xFF0000FFu);
}

TEST(FadeImageEdges, BandsAreOpaqueAtTheEdgeAndClearInside) {
  StartGdiplus();
  PargbCanvas canvas(200, 120);
  GdipGraphicsClear(canvas.graphics.get(), 0);
  // A 150 x 60 picture at the corner: the right band is 100 wide, the bottom
  // one 30 high, both shifted by 6.
  FadeImageEdges(canvas.graphics.get(), RectF{0, 0, 150, 60}, kGreen, 100, FADE_BOTTOM | FADE_RIGHT);
  EXPECT_GE(AlphaOf(canvas.At(155, 30)), 230) << "opaque at the right edge";
  EXPECT_LE(AlphaOf(canvas.At(57, 30)), 15) << "clear where the right band starts";
  EXPECT_GE(AlphaOf(canvas.At(30, 65)), 230) << "opaque at the bottom edge";
  EXPECT_LE(AlphaOf(canvas.At(30, 37)), 15) << "clear where the bottom band starts";
  EXPECT_EQ(canvas.At(30, 20), 0u) << "inside the bands nothing";
  EXPECT_EQ(canvas.At(3, 3), 0u) << "no top or left band";
  EXPECT_EQ(GreenOf(canvas.At(155, 30)), AlphaOf(canvas.At(155, 30))) << "in the colour given";
  EXPECT_EQ(RedOf(canvas.At(155, 30)), 0);
}

}  // namespace
