#include "skin/paint/paint_text.h"

#include "runtime/gdiplus_owners.h"
#include "skin/paint/paint_colour.h"
#include "skin/paint/paint_shapes.h"

namespace {

constexpr ARGB kGlowOnDarkText = 0x55FFFFFF;   // white, alpha 85
constexpr ARGB kGlowOnLightText = 0x4B000000;  // black, alpha 75
constexpr float kGlowMargin = 7;               // the work bitmap is this much larger than the text box
constexpr float kGlowOrigin = 4;               // where the centre copy of the text sits in it

// A premultiplied bitmap of width x height with a graphics on it; both null
// when GDI+ cannot make the bitmap.
struct ScratchBitmap {
  BitmapPtr bitmap;
  GraphicsPtr graphics;
  ScratchBitmap(int width, int height) {
    GpBitmap* raw = nullptr;
    GdipCreateBitmapFromScan0(width, height, 0, PixelFormat32bppPARGB, nullptr, &raw);
    bitmap.reset(raw);
    if (!bitmap) return;
    GpGraphics* g = nullptr;
    GdipGetImageGraphicsContext(raw, &g);
    graphics.reset(g);
  }
  explicit operator bool() const { return bitmap && graphics; }
};

}  // namespace

void DrawTextGlow(GpGraphics* graphics, const RectF& rect, const std::wstring& text, GpFont* font,
                  GpStringFormat* format, ARGB colour, float scale) {
  // The layer is shrunk by the scale: a scale of 0 or less has no size.
  if (!(scale > 0)) return;
  const float workWidth = rect.width + kGlowMargin;
  const float workHeight = rect.height + kGlowMargin;

  ScratchBitmap copies(static_cast<int>(workWidth), static_cast<int>(workHeight));
  if (!copies) return;
  GdipSetSmoothingMode(copies.graphics.get(), Gdiplus::SmoothingModeAntiAlias);
  GdipSetTextRenderingHint(copies.graphics.get(), Gdiplus::TextRenderingHintAntiAliasGridFit);
  BrushPtr brush = MakeSolidBrush(colour);
  if (!brush) return;
  // The four neighbours one pixel away, then the centre.
  const float offsets[][2] = {{5, 4}, {3, 4}, {4, 3}, {4, 5}, {4, 4}};
  for (const auto& offset : offsets) {
    const Gdiplus::RectF box(offset[0], offset[1], rect.width, rect.height);
    GdipDrawString(copies.graphics.get(), text.c_str(), -1, font, &box, format, brush.get());
  }

  const int shrunkWidth = static_cast<int>(workWidth / scale);
  const int shrunkHeight = static_cast<int>(workHeight / scale);
  ScratchBitmap shrunk(shrunkWidth, shrunkHeight);
  if (!shrunk) return;
  GdipSetSmoothingMode(shrunk.graphics.get(), Gdiplus::SmoothingModeAntiAlias);
  GdipSetCompositingQuality(shrunk.graphics.get(), Gdiplus::CompositingQualityGammaCorrected);
  GdipSetInterpolationMode(shrunk.graphics.get(), Gdiplus::InterpolationModeHighQualityBilinear);
  GdipDrawImageRectRect(shrunk.graphics.get(), copies.bitmap.get(), 0, 0, static_cast<float>(shrunkWidth),
                        static_cast<float>(shrunkHeight), 0, 0, workWidth, workHeight, Gdiplus::UnitPixel,
                        nullptr, nullptr, nullptr);

  GdipDrawImageRectRect(graphics, shrunk.bitmap.get(), rect.x - kGlowOrigin, rect.y - kGlowOrigin, workWidth,
                        workHeight, 0, 0, static_cast<float>(shrunkWidth), static_cast<float>(shrunkHeight),
                        Gdiplus::UnitPixel, nullptr, nullptr, nullptr);
}

void DrawTextWithEffect(GpGraphics* graphics, const RectF& rect, const std::wstring& text, GpFont* font,
                        ARGB colour, GpStringFormat* format, int effect, ARGB effectColour) {
  if (effectColour == 0) effectColour = IsDarkColour(colour) ? kGlowOnDarkText : kGlowOnLightText;
  if (effect == TEXT_GLOW) {
    DrawTextGlow(graphics, rect, text, font, format, effectColour, 3.0f);
  } else if (effect == TEXT_SHADOW) {
    DrawTextGlow(graphics, rect, text, font, format, effectColour, 1.0f);
  }
  BrushPtr brush = MakeSolidBrush(colour);
  if (!brush) return;
  const Gdiplus::RectF box(rect.x, rect.y, rect.width, rect.height);
  GdipDrawString(graphics, text.c_str(), -1, font, &box, format, brush.get());
}
