// Text effects: the glow and the halo are drawn around the glyphs of the
// text, in the effect colour or the one picked from the text colour. Where
// the text lies is taken from drawing it alone and from measuring it.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <string>
#include <vector>

#include "skin/paint/paint_text.h"
#include "skin/platform/module_values.h"
#include "skin/text/text_measure.h"
#include "tests/skin/support/host_test_window.h"
#include "tests/skin/support/test_canvas.h"

namespace {

constexpr int kWidth = 140;
constexpr int kHeight = 50;
const RectF kTextRect{30, 12, 90, 26};
const char kText[] = "Hgw";
const wchar_t kWideText[] = L"Hgw";

struct Canvas : PargbCanvas {
  Canvas() : PargbCanvas(kWidth, kHeight) {
    GdipGraphicsClear(graphics.get(), 0);
    GdipSetSmoothingMode(graphics.get(), Gdiplus::SmoothingModeAntiAlias);
    GdipSetTextRenderingHint(graphics.get(), Gdiplus::TextRenderingHintAntiAliasGridFit);
  }
};

enum class Tint { White, Black, Red };

bool HasTint(std::uint32_t pixel, Tint tint) {
  // Premultiplied: a full channel equals alpha, give or take rounding where
  // translucent layers meet.
  const int a = AlphaOf(pixel), r = RedOf(pixel), g = GreenOf(pixel), b = BlueOf(pixel);
  const int full = a * 9 / 10;
  switch (tint) {
    case Tint::White: return r >= full && g >= full && b >= full;
    case Tint::Black: return r <= 3 && g <= 3 && b <= 3;
    case Tint::Red: return r >= full && g <= 3 && b <= 3;
  }
  return false;
}

// Chebyshev distance from (x, y) to the nearest pixel the text lit.
int DistanceToText(const std::vector<std::uint32_t>& text, int x, int y) {
  int best = INT_MAX;
  for (int ty = 0; ty < kHeight; ++ty)
    for (int tx = 0; tx < kWidth; ++tx)
      if (text[static_cast<size_t>(ty * kWidth + tx)] != 0)
        best = std::min(best, std::max(std::abs(tx - x), std::abs(ty - y)));
  return best;
}

class PaintText : public ::testing::Test {
 protected:
  void SetUp() override {
    StartGdiplus();
    ASSERT_NE(DefaultFont(), nullptr) << "no default font in this environment";
  }
  // The pixels of the text drawn alone in colour.
  std::vector<std::uint32_t> TextAlone(ARGB colour) {
    Canvas canvas;
    DrawTextWithEffect(canvas.graphics.get(), kTextRect, kWideText, DefaultFont(), colour, nullptr, TEXT_NONE);
    canvas.At(0, 0);  // flush
    return canvas.pixels;
  }
};

TEST_F(PaintText, EffectsOtherThanGlowAndShadowDrawTheTextAlone) {
  const auto alone = TextAlone(0xFF000000);
  ASSERT_TRUE(std::any_of(alone.begin(), alone.end(), [](std::uint32_t p) { return p != 0; }));
  for (int effect : {0, 1, 2, 5, -1}) {
    SCOPED_TRACE(effect);
    Canvas canvas;
    DrawTextWithEffect(canvas.graphics.get(), kTextRect, kWideText, DefaultFont(), 0xFF000000, nullptr, effect);
    canvas.At(0, 0);
    EXPECT_EQ(canvas.pixels, alone);
  }
}

TEST_F(PaintText, GlowAndShadowLightPixelsAroundTheMeasuredText) {
  struct Case {
    const char* name;
    int effect;
    ARGB textColour;
    ARGB effectColour;
    Tint tint;        // colour of the pixels around the glyphs
    bool spreads;     // a glow reaches 3 pixels or more from the glyphs; a halo never
  };
  const Case cases[] = {
      {"glow, black text, automatic white", TEXT_GLOW, 0xFF000000, 0, Tint::White, true},
      {"glow, white text, automatic black", TEXT_GLOW, 0xFFFFFFFF, 0, Tint::Black, true},
      {"glow in a given colour", TEXT_GLOW, 0xFF000000, 0xFFFF0000, Tint::Red, true},
      {"halo, black text, automatic white", TEXT_SHADOW, 0xFF000000, 0, Tint::White, false},
      {"halo in a given colour", TEXT_SHADOW, 0xFFFFFFFF, 0xFFFF0000, Tint::Red, false},
  };
  Canvas measuring;
  RectF measured;
  ASSERT_TRUE(MeasureText(measuring.graphics.get(), kText, DefaultFont(), nullptr, kTextRect, measured));

  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto alone = TextAlone(c.textColour);
    Canvas canvas;
    DrawTextWithEffect(canvas.graphics.get(), kTextRect, kWideText, DefaultFont(), c.textColour, nullptr,
                       c.effect, c.effectColour);
    canvas.At(0, 0);
    int around = 0, wrongTint = 0, farthest = 0, outsideBox = 0;
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        const size_t i = static_cast<size_t>(y * kWidth + x);
        if (alone[i] != 0 || AlphaOf(canvas.pixels[i]) == 0) continue;
        ++around;
        if (!HasTint(canvas.pixels[i], c.tint)) ++wrongTint;
        farthest = std::max(farthest, DistanceToText(alone, x, y));
        // The effect stays near the box the text measures.
        if (x < measured.x - 6 || x > measured.x + measured.width + 6 || y < measured.y - 6 ||
            y > measured.y + measured.height + 6)
          ++outsideBox;
      }
    }
    EXPECT_GT(around, 10);
    EXPECT_EQ(wrongTint, 0);
    EXPECT_EQ(outsideBox, 0);
    if (c.spreads) {
      EXPECT_GE(farthest, 3);
    } else {
      EXPECT_LE(farthest, 2);
    }
  }
}

TEST_F(PaintText, TheTextIsDrawnOverItsEffect) {
  // Where the black text alone is opaque, the glowing text is the same black.
  const auto alone = TextAlone(0xFF000000);
  Canvas canvas;
  DrawTextWithEffect(canvas.graphics.get(), kTextRect, kWideText, DefaultFont(), 0xFF000000, nullptr,
                     TEXT_GLOW);
  canvas.At(0, 0);
  int opaque = 0;
  for (size_t i = 0; i < alone.size(); ++i) {
    if (alone[i] != 0xFF000000) continue;
    ++opaque;
    EXPECT_EQ(canvas.pixels[i], 0xFF000000u);
  }
  EXPECT_GT(opaque, 0);
}

}  // namespace
