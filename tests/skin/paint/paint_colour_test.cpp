// Light or dark: single colours, and the nine-point test of the skin under
// a rectangle, read from a host's background cache.
#include <gtest/gtest.h>

#include "runtime/dib_surface.h"
#include "skin/paint/paint_colour.h"
#include "tests/skin/support/host_test_window.h"

namespace {

TEST(PaintColour, SplitArgbGivesTheFourBytesAndAnswersAlpha) {
  ArgbParts parts;
  EXPECT_EQ(SplitArgb(0x80123456, parts), 0x80);
  EXPECT_EQ(parts.alpha, 0x80);
  EXPECT_EQ(parts.red, 0x12);
  EXPECT_EQ(parts.green, 0x34);
  EXPECT_EQ(parts.blue, 0x56);
}

TEST(PaintColour, IsDarkColourComparesLumaWith192IgnoringAlpha) {
  const struct {
    ARGB colour;
    bool dark;
  } cases[] = {
      {0xFF808080, true},   // grey 128
      {0xFFC0C0C0, false},  // grey 192: luma 192 up to rounding counts as light
      {0xFFBFBFBF, true},   // grey 191
      {0x00000000, true},   // transparent black: alpha plays no part
      {0x00C0C0C0, false},
      {0xFFFFFFFF, false},
      {0xFFFF0000, true},   // red: luma 76
      {0xFF00FF00, true},   // green: luma 150
      {0xFFFFFF00, false},  // yellow: luma 226
      {0xFF00FFFF, true},   // cyan: luma 179
      {0xFFFFC0FF, false},  // light pink: luma 218
  };
  for (const auto& c : cases) EXPECT_EQ(IsDarkColour(c.colour), c.dark) << std::hex << c.colour;
}

// A background cache, as a host keeps its skin without elements, that a
// test paints.
class BackgroundFixture : public ::testing::Test {
 protected:
  static constexpr int kWidth = 100;
  static constexpr int kHeight = 60;

  void SetUp() override {
    StartGdiplus();
    cache_.Create(nullptr, kWidth, kHeight);
    ASSERT_NE(cache_.dib(), nullptr);
    Fill(RGB(255, 255, 255));
  }

  void Fill(COLORREF colour) {
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) SetPixel(cache_.dc(), x, y, colour);
  }

  DibSurface cache_;
};

TEST_F(BackgroundFixture, MoreThanFourDarkSamplePointsMakeTheBackgroundDark) {
  // rect (10, 20, 50, 40): sample columns 20, 35, 50 and rows 28, 40, 52.
  const RectF rect{10, 20, 50, 40};
  const POINT samples[] = {{20, 28}, {35, 28}, {50, 28}, {20, 40}, {35, 40},
                           {50, 40}, {20, 52}, {35, 52}, {50, 52}};
  for (int darkCount = 0; darkCount <= 9; ++darkCount) {
    SCOPED_TRACE(darkCount);
    Fill(RGB(255, 255, 255));
    for (int i = 0; i < darkCount; ++i) SetPixel(cache_.dc(), samples[i].x, samples[i].y, RGB(40, 40, 40));
    EXPECT_EQ(IsBackgroundDark(cache_.dc(), rect), darkCount > 4);
  }
}

TEST_F(BackgroundFixture, OnlyTheSamplePointsCount) {
  // Everything dark except the nine points: light.
  const RectF rect{10, 20, 50, 40};
  Fill(RGB(0, 0, 0));
  for (int x : {20, 35, 50})
    for (int y : {28, 40, 52}) SetPixel(cache_.dc(), x, y, RGB(255, 255, 255));
  EXPECT_FALSE(IsBackgroundDark(cache_.dc(), rect));
}

TEST_F(BackgroundFixture, PointsOutsideTheCacheCountAsLight) {
  Fill(RGB(0, 0, 0));
  const struct {
    RectF rect;
    bool dark;
  } cases[] = {
      {{0, 0, 100, 60}, true},     // all nine inside
      {{20, 0, 100, 60}, true},    // columns 40, 70, 100: six inside
      {{60, 30, 100, 60}, false},  // rows 42, 60, 78: only (80, 42) inside
      {{-60, 0, 50, 60}, false},   // columns -50, -35, -20: none inside
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rect.x);
    EXPECT_EQ(IsBackgroundDark(cache_.dc(), c.rect), c.dark);
  }
}

TEST_F(BackgroundFixture, WithoutACacheNothingIsDark) {
  Fill(RGB(0, 0, 0));
  EXPECT_FALSE(IsBackgroundDark(nullptr, RectF{0, 0, 50, 50}));
  EXPECT_TRUE(IsBackgroundDark(cache_.dc(), RectF{0, 0, 50, 50}));
}

}  // namespace
