// Where the painter puts an image: the nine-grid's pieces, the fade bands,
// the origin of an image at its own size and the mean colour of pixels.
// Portable: run natively under the sanitizers and in the Windows build.
#include "skin/paint/image_placement.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "tests/skin/support/rect_f_printing.h"

namespace {

float Area(const RectF& r) { return r.width * r.height; }

// The pieces cover `whole` without gaps or overlaps, as three rows of three
// that share their edges: the rule any nine-grid must keep, whatever its
// numbers.
::testing::AssertionResult TileExactly(const std::array<RectF, 9>& pieces, const RectF& whole) {
  float area = 0;
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const RectF& p = pieces[row * 3 + column];
      area += Area(p);
      const float left = column == 0 ? whole.x : pieces[row * 3 + column - 1].x + pieces[row * 3 + column - 1].width;
      const float top = row == 0 ? whole.y : pieces[(row - 1) * 3 + column].y + pieces[(row - 1) * 3 + column].height;
      if (p.x != left || p.y != top)
        return ::testing::AssertionFailure() << "piece " << row * 3 + column << " at " << p << " does not follow";
    }
  }
  const RectF& last = pieces[8];
  if (last.x + last.width != whole.x + whole.width || last.y + last.height != whole.y + whole.height)
    return ::testing::AssertionFailure() << "the last piece " << last << " does not end at the corner";
  if (area != Area(whole)) return ::testing::AssertionFailure() << "area " << area << " != " << Area(whole);
  return ::testing::AssertionSuccess();
}

TEST(NineGridPieces, CornersKeepTheirSizeAndTheCentreStretches) {
  // A 30 x 30 image with the centre piece {10, 10, 20, 20} over 100 x 50.
  const auto pieces = NineGridPieces(RectF{0, 0, 100, 50}, 30, 30, RectF{10, 10, 10, 10});
  const ImagePiece expected[9] = {
      {{0, 0, 10, 10}, {0, 0, 10, 10}},     {{10, 0, 80, 10}, {10, 0, 10, 10}},
      {{90, 0, 10, 10}, {20, 0, 10, 10}},   {{0, 10, 10, 30}, {0, 10, 10, 10}},
      {{10, 10, 80, 30}, {10, 10, 10, 10}}, {{90, 10, 10, 30}, {20, 10, 10, 10}},
      {{0, 40, 10, 10}, {0, 20, 10, 10}},   {{10, 40, 80, 10}, {10, 20, 10, 10}},
      {{90, 40, 10, 10}, {20, 20, 10, 10}},
  };
  for (int i = 0; i < 9; ++i) {
    EXPECT_EQ(pieces[i].destination, expected[i].destination) << "piece " << i;
    EXPECT_EQ(pieces[i].source, expected[i].source) << "piece " << i;
  }
}

TEST(NineGridPieces, UnequalMarginsTileTheDestinationAndTheImage) {
  struct Case {
    const char* name;
    RectF destination;
    float imageWidth, imageHeight;
    RectF centre;
  };
  const Case cases[] = {
      {"margins 4, 6, 10, 10 at an offset", {5, 7, 100, 50}, 40, 30, {4, 6, 26, 14}},
      {"no left or top column", {0, 0, 64, 64}, 16, 16, {0, 0, 12, 12}},
      {"destination the image's own size", {3, 3, 40, 30}, 40, 30, {8, 2, 20, 20}},
  };
  for (const Case& c : cases) {
    const auto pieces = NineGridPieces(c.destination, c.imageWidth, c.imageHeight, c.centre);
    std::array<RectF, 9> destinations, sources;
    for (int i = 0; i < 9; ++i) {
      destinations[i] = pieces[i].destination;
      sources[i] = pieces[i].source;
      // Corners are drawn at their own size.
      if (i == 0 || i == 2 || i == 6 || i == 8) {
        EXPECT_EQ(pieces[i].destination.width, pieces[i].source.width) << c.name << " corner " << i;
        EXPECT_EQ(pieces[i].destination.height, pieces[i].source.height) << c.name << " corner " << i;
      }
    }
    EXPECT_TRUE(TileExactly(destinations, c.destination)) << c.name;
    EXPECT_TRUE(TileExactly(sources, RectF{0, 0, c.imageWidth, c.imageHeight})) << c.name;
    EXPECT_EQ(pieces[4].source, c.centre) << c.name;
  }
}

TEST(FadeBands, BandDepthIsTheBandSizeOnlyWhenTheSideExceedsIt) {
  struct Case {
    float width;
    float expectedDepth;
  };
  const Case cases[] = {
      {150, 100},
      {81, 40},   // half the side, truncated
      {100, 50},  // exactly the band size is not more than it
      {100.5f, 100},
      {1, 0},
  };
  for (const Case& c : cases) {
    const auto bands = FadeBands(RectF{0, 0, c.width, 60}, 100, 6, FADE_RIGHT);
    ASSERT_EQ(bands.size(), 1u);
    EXPECT_EQ(bands[0].rect.width, c.expectedDepth + 1) << c.width << ": the right band is one wider than deep";
  }
}

TEST(FadeBands, TopAndLeftStartAtTheCornerBottomAndRightAreShiftedByTheOffset) {
  const RectF r{10, 20, 150, 60};
  const auto bands = FadeBands(r, 100, 6, FADE_ALL);
  ASSERT_EQ(bands.size(), 4u);
  struct Expected {
    RectF rect;
    bool vertical;
    int from, to;
  };
  const Expected expected[4] = {
      {{10, 20, 150, 30}, true, 255, 0},    // top: opaque at the top edge
      {{10, 20, 100, 60}, false, 255, 0},   // left
      {{16, 26 + 60 - 30, 150, 31}, true, 0, 255},    // bottom: opaque at the bottom edge
      {{16 + 150 - 100, 26, 101, 60}, false, 0, 255},  // right
  };
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(bands[i].rect, expected[i].rect) << i;
    EXPECT_EQ(bands[i].vertical, expected[i].vertical) << i;
    EXPECT_EQ(bands[i].alphaFrom, expected[i].from) << i;
    EXPECT_EQ(bands[i].alphaTo, expected[i].to) << i;
  }

  const auto some = FadeBands(r, 100, 6, FADE_BOTTOM | FADE_RIGHT);
  ASSERT_EQ(some.size(), 2u);
  EXPECT_EQ(some[0].rect, expected[2].rect);
  EXPECT_EQ(some[1].rect, expected[3].rect);
  EXPECT_TRUE(FadeBands(r, 100, 6, 0).empty());
}

TEST(ImageOrigin, CentringRoundsHalvesAwayFromZero) {
  struct Case {
    RectF rect;
    float imageWidth, imageHeight;
    bool centred;
    float x, y;
  };
  const Case cases[] = {
      {{4, 6, 10, 10}, 5, 5, false, 4, 6},
      {{0, 0, 10, 10}, 5, 5, true, 3, 3},      // 2.5 rounds up
      {{0, 0, 10, 10}, 15, 15, true, -3, -3},  // -2.5 rounds down
      {{2, 2, 16, 16}, 16, 16, true, 2, 2},
      {{0, 0, 20, 8}, 11, 3, true, 5, 3},      // 4.5 -> 5, 2.5 -> 3
  };
  for (const Case& c : cases) {
    const PointF origin = ImageOrigin(c.rect, c.imageWidth, c.imageHeight, c.centred);
    EXPECT_EQ(origin.x, c.x) << c.rect;
    EXPECT_EQ(origin.y, c.y) << c.rect;
  }
}

TEST(AverageColour, MeansOfBlueGreenAndRedTruncatedAsAColorref) {
  // Blue, green, red, unused: the fourth byte never counts.
  const std::vector<std::uint8_t> redAndBlue = {0, 0, 255, 9, 255, 0, 0, 200};
  EXPECT_EQ(AverageColour(redAndBlue.data(), 2, 1), 127u + 65536u * 127u);
  const std::vector<std::uint8_t> greys = {10, 20, 30, 0, 11, 21, 31, 0, 12, 22, 32, 0, 13, 23, 33, 0};
  EXPECT_EQ(AverageColour(greys.data(), 2, 2), 31u + 256u * 21u + 65536u * 11u);
  EXPECT_EQ(AverageColour(greys.data(), 0, 2), 0u);
  EXPECT_EQ(AverageColour(nullptr, 2, 2), 0u);
}

}  // namespace
