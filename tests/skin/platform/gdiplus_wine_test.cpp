// What the module relies on from GDI+ in the test prefix: premultiplied
// 32-bit surfaces are cleared and drawn with the alpha expected, and both
// font families the default font is chosen from exist.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "runtime/gdiplus_owners.h"
#include "tests/skin/support/test_canvas.h"

namespace {

TEST(GdiplusUnderWine, ClearsPremultipliedSurfaceToTheGivenAlpha) {
  PargbCanvas canvas(16, 8);
  ASSERT_NE(canvas.graphics, nullptr);
  struct Case { ARGB clearTo; std::uint32_t stored; };
  const Case cases[] = {
      {0x00FFFFFF, 0x00000000},  // transparent white stores as all zero
      {0xFF102030, 0xFF102030},  // opaque is stored unchanged
      {0x80FF0000, 0x80800000},  // half red: colour scaled by alpha
  };
  for (const Case& c : cases) {
    ASSERT_EQ(GdipGraphicsClear(canvas.graphics.get(), c.clearTo), Gdiplus::Ok);
    GdipFlush(canvas.graphics.get(), Gdiplus::FlushIntentionSync);
    for (std::uint32_t p : canvas.pixels) {
      ASSERT_NEAR(static_cast<double>(p >> 24), static_cast<double>(c.stored >> 24), 1) << std::hex << c.clearTo;
      ASSERT_NEAR(static_cast<double>((p >> 16) & 0xFF), static_cast<double>((c.stored >> 16) & 0xFF), 1)
          << std::hex << c.clearTo;
    }
  }
}

TEST(GdiplusUnderWine, FindsTheDefaultFontCandidatesAndDrawsTextWithAlpha) {
  for (const wchar_t* name : {L"宋体", L"Tahoma"}) {
    GpFontFamily* raw = nullptr;
    const GpStatus status = GdipCreateFontFamilyFromName(name, nullptr, &raw);
    FontFamilyPtr family(raw);
    ASSERT_EQ(status, Gdiplus::Ok) << "font family missing in the prefix";

    GpFont* rawFont = nullptr;
    ASSERT_EQ(GdipCreateFont(family.get(), 12, 0, Gdiplus::UnitPixel, &rawFont), Gdiplus::Ok);
    FontPtr font(rawFont);

    PargbCanvas canvas(64, 20);
    GdipGraphicsClear(canvas.graphics.get(), 0x00FFFFFF);
    GdipSetTextRenderingHint(canvas.graphics.get(), Gdiplus::TextRenderingHintAntiAliasGridFit);
    GpSolidFill* brush = nullptr;
    GdipCreateSolidFill(0xFFFFFFFF, &brush);
    BrushPtr ownedBrush = AdoptBrush(brush);
    Gdiplus::RectF box(0, 0, 64, 20);
    ASSERT_EQ(GdipDrawString(canvas.graphics.get(), L"宋A", -1, font.get(), &box, nullptr, brush),
              Gdiplus::Ok);
    GdipFlush(canvas.graphics.get(), Gdiplus::FlushIntentionSync);

    int opaque = 0, partial = 0;
    for (std::uint32_t p : canvas.pixels) {
      const std::uint32_t a = p >> 24, r = (p >> 16) & 0xFF;
      ASSERT_LE(r, a) << "pixel is not premultiplied";
      if (a == 255) ++opaque;
      else if (a > 0) ++partial;
    }
    EXPECT_GT(opaque + partial, 10) << "no glyph pixels drawn";
  }
}

}  // namespace
