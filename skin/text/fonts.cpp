/*
 * Builds GDI+ fonts by family name, and every family lookup and every read of the non-client
 * metrics goes through a FontEnvironment's two functions, so tests can replace the system.
 * CreateFontByName tries the asked family first and then the fallback font's family.
 * SystemFontFace reads one face from the metrics, turns "Tahoma" into the preferred face, and
 * tests the face by making a 12-pixel font through CreateFontByName. CreateDefaultFont tries the
 * preferred face and then the caption face. The remaining queries read height, size and style off
 * an existing font.
 */
#include "skin/text/fonts.h"

#include <cstddef>
#include <cstring>
#include <vector>

#include "skin/platform/module_values.h"
#include "skin/text/text_conversion.h"

namespace {

const char kPreferredFace[] = "宋体";
constexpr float kDefaultFontSize = 12;

// The metrics record without iPaddedBorderWidth: the size every Windows
// version accepts.
constexpr UINT kNonClientMetricsSize = offsetof(NONCLIENTMETRICSA, iPaddedBorderWidth);
static_assert(kNonClientMetricsSize == 340, "non-client metrics layout");

// A null collection means the installed system fonts; the result is null whenever GDI+ reports
// failure.
FontFamilyPtr SystemFamily(const std::wstring& name) {
  GpFontFamily* family = nullptr;
  if (!GdipOk(GdipCreateFontFamilyFromName(name.c_str(), nullptr, &family))) {
    // A failed call may still have written a handle.
    FontFamilyPtr discard(family);
    return nullptr;
  }
  return FontFamilyPtr(family);
}

bool SystemNonClientMetrics(NONCLIENTMETRICSA& metrics) {
  return SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, 0, &metrics, 0) != FALSE;
}

FontPtr FontOfFamily(GpFontFamily* family, float size, int style) {
  GpFont* font = nullptr;
  // The status is not checked: the caller gets whatever handle GDI+ wrote, null when it wrote
  // none.
  GdipCreateFont(family, size, style, Gdiplus::UnitPixel, &font);
  return FontPtr(font);
}

std::string FaceOf(const LOGFONTA& font) {
  const char* face = font.lfFaceName;
  // strnlen stops at the array's end, so a face that fills lfFaceName with no terminator still
  // gives a bounded string.
  return std::string(face, strnlen(face, sizeof font.lfFaceName));
}

}  // namespace

FontEnvironment SystemFontEnvironment() {
  FontEnvironment environment;
  environment.findFamily = SystemFamily;
  environment.readNonClientMetrics = SystemNonClientMetrics;
  // The pointer is taken now, so a later change of the default font does not reach an environment
  // already made.
  environment.fallbackFont = DefaultFont();
  return environment;
}

FontPtr CreateFontByName(const std::string& name, float size, int style, const FontEnvironment& environment) {
  FontFamilyPtr family = environment.findFamily(AnsiToWide(name));
  // A null fallback font gives an empty family name, and that empty name is what findFamily is
  // asked for.
  if (!family) family = environment.findFamily(AnsiToWide(FontFamilyName(environment.fallbackFont)));
  if (!family) return nullptr;
  return FontOfFamily(family.get(), size, style);
}

FontPtr CreateFontByName(const std::string& name, float size, int style) {
  return CreateFontByName(name, size, style, SystemFontEnvironment());
}

std::string FontFamilyName(GpFont* font) {
  if (font == nullptr) return std::string();
  GpFontFamily* rawFamily = nullptr;
  if (!GdipOk(GdipGetFamily(font, &rawFamily))) return std::string();
  FontFamilyPtr family(rawFamily);
  WCHAR name[LF_FACESIZE] = {};
  // The last argument is the language (0, neutral); the buffer has the LF_FACESIZE units GDI+
  // writes into.
  GdipGetFamilyName(family.get(), name, 0);
  // Forcing the last unit to zero keeps the conversion inside the buffer even when GDI+ filled it.
  name[LF_FACESIZE - 1] = L'\0';
  return WideToAnsi(name);
}

std::string SystemFontFace(SystemFont which, const FontEnvironment& environment) {
  NONCLIENTMETRICSA metrics{};
  metrics.cbSize = kNonClientMetricsSize;
  // Unreadable metrics give the preferred face without any font being tried.
  if (!environment.readNonClientMetrics(metrics)) return kPreferredFace;

  std::string face;
  switch (which) {
    case SystemFont::Menu: face = FaceOf(metrics.lfMenuFont); break;
    case SystemFont::Caption: face = FaceOf(metrics.lfCaptionFont); break;
    case SystemFont::Message: face = FaceOf(metrics.lfMessageFont); break;
  }
  // The swap comes before the check, so the check below then tests the preferred face.
  if (face == "Tahoma") face = kPreferredFace;

  // The check goes through CreateFontByName with its fallback, and the font it makes is dropped at
  // once.
  if (!CreateFontByName(face, kDefaultFontSize, 0, environment)) return kPreferredFace;
  return face;
}

std::string SystemFontFace(SystemFont which) { return SystemFontFace(which, SystemFontEnvironment()); }

FontPtr CreateDefaultFont(const FontEnvironment& environment) {
  // Both candidates are settled before either is tried.
  const std::vector<std::string> candidates = {kPreferredFace, SystemFontFace(SystemFont::Caption, environment)};
  // The first family found wins; the caption face may be the preferred face again, which only
  // repeats the lookup.
  for (const std::string& face : candidates) {
    if (FontFamilyPtr family = environment.findFamily(AnsiToWide(face))) {
      return FontOfFamily(family.get(), kDefaultFontSize, 0);
    }
  }
  return nullptr;
}

// Each query starts from 0 and returns 0 on a GDI+ failure, so 0 means either a failed read or a
// real zero.
float FontHeightOf(GpGraphics* graphics, GpFont* font) {
  Gdiplus::REAL height = 0;
  if (!GdipOk(GdipGetFontHeight(font, graphics, &height))) return 0;
  return height;
}

float FontSizeOf(GpFont* font) {
  Gdiplus::REAL size = 0;
  if (!GdipOk(GdipGetFontSize(font, &size))) return 0;
  return size;
}

int FontStyleOf(GpFont* font) {
  INT style = 0;
  if (!GdipOk(GdipGetFontStyle(font, &style))) return 0;
  return style;
}
