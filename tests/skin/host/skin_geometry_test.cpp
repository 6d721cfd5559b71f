// The skin painter's decisions and geometry: what each border style, window
// alpha, background mode and image make it draw, and the rectangles,
// regions, frame lines and shadow rings it draws them in. Portable: run
// natively under the sanitizers and in the Windows build.
#include "skin/host/skin_geometry.h"

#include <gtest/gtest.h>

#include <ostream>

#include "skin/paint/skin_styles.h"
#include "skin/paint/colour.h"
#include "tests/skin/support/rect_f_printing.h"

namespace {

// Turns a placement into its name, so that a failed EXPECT_EQ prints a readable word; the tests
// compare names, not the enum values.
const char* Name(ImagePlacement p) {
  switch (p) {
    case ImagePlacement::None: return "None";
    case ImagePlacement::NineGrid: return "NineGrid";
    case ImagePlacement::AtOrigin: return "AtOrigin";
    case ImagePlacement::Natural: return "Natural";
    case ImagePlacement::Stretch: return "Stretch";
    case ImagePlacement::Centre: return "Centre";
  }
  // Any value outside the listed enumerators prints as "?", which still differs from every
  // expected name, so the test fails.
  return "?";
}

const char* Name(WindowShape s) {
  switch (s) {
    case WindowShape::None: return "None";
    case WindowShape::Region: return "Region";
    case WindowShape::ShadowRings: return "ShadowRings";
  }
  return "?";
}

// Each case is run with and without an image, and the results must not differ. So shape and
// plainness depend only on border style and alpha. Alpha -1 is the only opaque value here: 0 and
// 255 both count as translucent. Styles 3 and 42, which are neither plain nor square, behave like
// rounded.
TEST(PlanSkin, BorderStyleAndAlphaChooseRegionOrShadowRings) {
  struct Case {
    const char* name;
    int borderStyle, alpha;
    WindowShape shape;
    bool plain;
  };
  const Case cases[] = {
      {"rounded opaque", BORDER_ROUNDED, -1, WindowShape::Region, false},
      {"rounded translucent", BORDER_ROUNDED, 200, WindowShape::ShadowRings, false},
      {"rounded fully transparent", BORDER_ROUNDED, 0, WindowShape::ShadowRings, false},
      {"square opaque", BORDER_SQUARE, -1, WindowShape::Region, false},
      {"square translucent", BORDER_SQUARE, 255, WindowShape::ShadowRings, false},
      {"another style, as rounded", 3, -1, WindowShape::Region, false},
      {"another style translucent", 42, 128, WindowShape::ShadowRings, false},
      {"plain opaque", BORDER_PLAIN, -1, WindowShape::None, true},
      {"plain translucent", BORDER_PLAIN, 200, WindowShape::None, true},
  };
  for (const Case& c : cases) {
    for (bool hasImage : {false, true}) {
      const SkinPlan plan = PlanSkin(c.borderStyle, c.alpha, BG_NATURAL, hasImage, false);
      EXPECT_EQ(Name(plan.shape), Name(c.shape)) << c.name << (hasImage ? " with image" : "");
      EXPECT_EQ(plan.plain, c.plain) << c.name;
      // fillSkin is the inverse of plain in each case: the skin colour is filled exactly when the
      // border is not plain.
      EXPECT_EQ(plan.fillSkin, !c.plain) << c.name << ": a plain border paints no skin colour";
    }
  }
}

// Placement follows the mode only when the border is not plain. A nine-grid is ignored unless the
// border is plain, so a rounded border with one falls back to Natural. The alpha pass is expected
// only for a translucent, non-plain skin that has an image. The plain translucent nine-grid case
// with alpha 200 still has none.
TEST(PlanSkin, BackgroundModesAndTheAlphaPass) {
  struct Case {
    const char* name;
    int borderStyle, alpha, mode;
    bool hasImage, hasNineGrid;
    ImagePlacement placement;
    int fillAlpha;
    bool alphaPass;
  };
  const Case cases[] = {
      {"natural", BORDER_ROUNDED, -1, BG_NATURAL, true, false, ImagePlacement::Natural, 255, false},
      {"stretch", BORDER_ROUNDED, -1, BG_STRETCH, true, false, ImagePlacement::Stretch, 255, false},
      {"centre", BORDER_SQUARE, -1, BG_CENTRE, true, false, ImagePlacement::Centre, 255, false},
      {"mode 3: the colour alone", BORDER_ROUNDED, -1, 3, true, false, ImagePlacement::None, 255, false},
      {"nine-grid needs a plain border", BORDER_ROUNDED, -1, BG_NATURAL, true, true, ImagePlacement::Natural, 255,
       false},
      // Translucent with an image: filled opaque, then the whole skin again
      // at the window alpha.
      {"translucent natural", BORDER_ROUNDED, 200, BG_NATURAL, true, false, ImagePlacement::Natural, 255, true},
      {"translucent mode 3", BORDER_ROUNDED, 200, 3, true, false, ImagePlacement::None, 255, true},
      // Without an image the colour carries the window alpha itself.
      {"colour alone, opaque", BORDER_ROUNDED, -1, BG_STRETCH, false, false, ImagePlacement::None, 255, false},
      {"colour alone, translucent", BORDER_ROUNDED, 200, BG_STRETCH, false, false, ImagePlacement::None, 200, false},
      // The plain border ignores the mode.
      {"plain, nine-grid", BORDER_PLAIN, 200, BG_CENTRE, true, true, ImagePlacement::NineGrid, 255, false},
      {"plain, own size", BORDER_PLAIN, -1, BG_STRETCH, true, false, ImagePlacement::AtOrigin, 255, false},
      {"plain, no image", BORDER_PLAIN, -1, BG_NATURAL, false, true, ImagePlacement::None, 255, false},
  };
  for (const Case& c : cases) {
    const SkinPlan plan = PlanSkin(c.borderStyle, c.alpha, c.mode, c.hasImage, c.hasNineGrid);
    EXPECT_EQ(Name(plan.placement), Name(c.placement)) << c.name;
    // fillAlpha is checked only for non-plain plans, because a plain border fills no skin colour
    // and its fillAlpha is not asserted.
    if (!plan.plain) {
      EXPECT_EQ(plan.fillAlpha, c.fillAlpha) << c.name;
    }
    EXPECT_EQ(plan.alphaPass, c.alphaPass) << c.name;
  }
}

// In each expected box the right and bottom edges sit one pixel less inset than the left and top.
// For the skin clip, 6 on the left gives 300 - 5 = 295 on the right. Maximising moves the window
// region one pixel outward on every side, and a square border sets the corner to 0.
TEST(RoundRegionBox, TheFixedRegionsOfTheSkin) {
  struct Case {
    const char* name;
    int inset, corner, borderStyle;
    bool maximised;
    RoundBox expected;
  };
  const int w = 300, h = 200;
  const Case cases[] = {
      {"skin clip", kSkinClipInset, kSkinClipCorner, BORDER_ROUNDED, false, {6, 6, w - 5, h - 5, 4}},
      {"client clip", kClientClipInset, kClientClipCorner, BORDER_ROUNDED, false, {7, 7, w - 6, h - 6, 3}},
      {"window region", kWindowRegionInset, kWindowRegionCorner, BORDER_ROUNDED, false, {6, 6, w - 5, h - 5, 5}},
      {"maximised window region", kWindowRegionInset, kWindowRegionCorner, BORDER_ROUNDED, true,
       {5, 5, w - 4, h - 4, 5}},
      {"square skin clip", kSkinClipInset, kSkinClipCorner, BORDER_SQUARE, false, {6, 6, w - 5, h - 5, 0}},
      {"square maximised", kWindowRegionInset, kWindowRegionCorner, BORDER_SQUARE, true, {5, 5, w - 4, h - 4, 0}},
  };
  for (const Case& c : cases) {
    // The boxes are compared with == inside EXPECT_TRUE, so a failure names only the case.
    EXPECT_TRUE(RoundRegionBox(w, h, c.inset, c.corner, c.borderStyle, c.maximised) == c.expected) << c.name;
  }
}

// The outer line is black at (6, 6), with size 300 - 12 by 200 - 12 = 288 x 188 and corner 7. The
// inner white line is one pixel further in, at 286 x 186 with corner 6. Both are drawn at alpha
// 102.
TEST(FrameLines, BlackThenWhiteOnePixelInward) {
  const auto round = FrameLines(300, 200, BORDER_ROUNDED);
  EXPECT_EQ(round[0].rect, (RectF{6, 6, 288, 188}));
  EXPECT_EQ(round[0].corner, 7);
  EXPECT_EQ(round[0].argb, ArgbFromColour(0x000000, 102));
  EXPECT_EQ(round[1].rect, (RectF{7, 7, 286, 186}));
  EXPECT_EQ(round[1].corner, 6);
  EXPECT_EQ(round[1].argb, ArgbFromColour(0xFFFFFF, 102));

  // A square border keeps the same rectangles and colours; only the corners drop to 0.
  const auto square = FrameLines(300, 200, BORDER_SQUARE);
  EXPECT_EQ(square[0].rect, round[0].rect);
  EXPECT_EQ(square[1].rect, round[1].rect);
  EXPECT_EQ(square[0].corner, 0) << "square frames are plain rectangles";
  EXPECT_EQ(square[1].corner, 0);
}

// Ring i is inset 5 - i pixels and is 2 x (5 - i) smaller than the window. For i = 0 that is (5,
// 5), 290 x 190. Alpha falls outward from 60 to 5, and corners grow outward in both styles, from
// 10 to 18 when rounded and from 1 to 11 when square.
TEST(ShadowRings, FourRingsOutwardFromTheContentRectangle) {
  const int w = 300, h = 200;
  const auto rings = ShadowRings(ContentRect(w, h), BORDER_ROUNDED);
  const RectF expectedRects[4] = {
      {5, 5, w - 10, h - 10}, {4, 4, w - 8, h - 8}, {3, 3, w - 6, h - 6}, {2, 2, w - 4, h - 4}};
  const int expectedAlphas[4] = {60, 35, 15, 5};
  const int roundCorners[4] = {10, 12, 15, 18};
  const int squareCorners[4] = {1, 4, 7, 11};
  const auto squareRings = ShadowRings(ContentRect(w, h), BORDER_SQUARE);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(rings[i].rect, expectedRects[i]) << i;
    EXPECT_EQ(rings[i].alpha, expectedAlphas[i]) << i;
    EXPECT_EQ(rings[i].corner, roundCorners[i]) << i;
    EXPECT_EQ(squareRings[i].rect, expectedRects[i]) << i;
    EXPECT_EQ(squareRings[i].alpha, expectedAlphas[i]) << i;
    EXPECT_EQ(squareRings[i].corner, squareCorners[i]) << i;
  }
  // Any style but square takes the rounded corners.
  EXPECT_EQ(ShadowRings(ContentRect(w, h), 3)[3].corner, 18);
}

// Position is half the leftover space: (200 - 40) / 2 = 80 and (120 - 30) / 2 = 45. An odd
// leftover keeps the half: (201 - 40) / 2 = 80.5. A larger image gives (100 - 140) / 2 = -20.
TEST(CentredImageRect, CentresWithoutRoundingAndGoesNegativeForLargeImages) {
  EXPECT_EQ(CentredImageRect(200, 120, 40, 30), (RectF{80, 45, 40, 30}));
  EXPECT_EQ(CentredImageRect(201, 120, 40, 31), (RectF{80.5f, 44.5f, 40, 31}));
  EXPECT_EQ(CentredImageRect(100, 50, 140, 90), (RectF{-20, -20, 140, 90}));
}

}  // namespace
