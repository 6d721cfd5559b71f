// The arithmetic of the host's input dispatch: mouse points, rectangle
// edges, resize zones and access keys. Portable: run natively under the
// sanitizers and in the Windows build.
#include "skin/host/input_rules.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

TEST(InputRules, MousePointsAreSignedSixteenBitHalves) {
  const struct {
    std::uint32_t lParam;
    int x;
    int y;
  } cases[] = {
      {0x00050003u, 3, 5},
      {0x0000FFFFu, -1, 0},       // left of the window during a capture
      {0xFFFE0010u, 16, -2},      // above it
      {0x80007FFFu, 32767, -32768},
      {0x7FFF8000u, -32768, 32767},
  };
  for (const auto& c : cases) {
    const auto lParam = static_cast<std::intptr_t>(static_cast<std::int32_t>(c.lParam));
    EXPECT_EQ(LoWordSigned(lParam), c.x) << std::hex << c.lParam;
    EXPECT_EQ(HiWordSigned(lParam), c.y) << std::hex << c.lParam;
  }
}

TEST(InputRules, ARectangleHoldsItsLeftAndTopEdgesButNotItsRightAndBottom) {
  const RectF rect{10, 20, 30, 40};
  const struct {
    double x;
    double y;
    bool inside;
  } cases[] = {
      {10, 20, true},       {39, 59, true},        {39.9999, 59.9999, true}, {40, 30, false},
      {20, 60, false},      {9.9999, 30, false},   {20, 19.9999, false},     {10 - 1e-8, 20 - 1e-8, true},
      {40 - 1e-8, 30, false},  // within the tolerance of the right edge: outside
  };
  for (const auto& c : cases) EXPECT_EQ(PointInRectF(rect, c.x, c.y), c.inside) << c.x << ", " << c.y;
  EXPECT_FALSE(PointInRectF(RectF{5, 5, 0, 10}, 5, 6));  // an empty rectangle holds nothing
}

TEST(InputRules, ResizeZonesOfA300By200Window) {
  const struct {
    int x;
    int y;
    ResizeZone zone;
  } cases[] = {
      {5, 5, RESIZE_TOP_LEFT},      {9, 7, RESIZE_TOP_LEFT},       {10, 7, RESIZE_TOP},
      {150, 7, RESIZE_TOP},         {150, 8, RESIZE_NONE},         {290, 7, RESIZE_TOP},
      {291, 7, RESIZE_TOP_RIGHT},   {299, 0, RESIZE_TOP_RIGHT},    {7, 100, RESIZE_LEFT},
      {8, 100, RESIZE_NONE},        {9, 100, RESIZE_NONE},         {290, 100, RESIZE_NONE},
      {291, 100, RESIZE_RIGHT},     {150, 190, RESIZE_NONE},       {150, 191, RESIZE_BOTTOM},
      {295, 195, RESIZE_BOTTOM_RIGHT}, {5, 195, RESIZE_BOTTOM_LEFT}, {9, 191, RESIZE_BOTTOM_LEFT},
      {10, 191, RESIZE_BOTTOM},     {291, 191, RESIZE_BOTTOM_RIGHT}, {150, 100, RESIZE_NONE},
      {-3, 100, RESIZE_LEFT},       {150, -1, RESIZE_TOP},
  };
  for (const auto& c : cases) EXPECT_EQ(ResizeZoneFor(c.x, c.y, 300, 200), c.zone) << c.x << ", " << c.y;
}

TEST(InputRules, OnlyLettersAndDigitsAreAccessKeysInEitherCase) {
  const struct {
    std::uint32_t accessKey;  // as an element registered it
    std::uintptr_t key;       // the virtual key pressed with Alt
    bool matches;
  } cases[] = {
      {'n', 'N', true},
      {'N', 'N', true},
      {'Y', 'Y', true},
      {'1', '1', true},
      {'n', 'M', false},
      {0x14E, 'N', true},    // only the low byte of the registered key counts
      {'N', 0x14E, false},   // not a letter key
      {'p', 0x70, false},    // F1 looks like "p"
      {'P', 0x70, false},
      {'t', 0x74, false},    // F5 looks like "t"
      {'a', 0x61, false},    // numpad 1 looks like "a"
      {'!', 0x21, false},    // page up looks like "!"
      {0xB0, 0xB0, false},   // a GBK lead byte is no key
      {static_cast<std::uint32_t>(-80), 0xB0, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(AccessKeyMatches(c.accessKey, c.key), c.matches) << std::hex << c.accessKey << " / " << c.key;
  }
}

}  // namespace
