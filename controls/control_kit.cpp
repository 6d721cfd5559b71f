/*
 * Keeps a process-wide list of live kits, the newest serving as current, each starting GDI+ and
 * making the shared font; converts ANSI text to UTF-16 and draws control text either as one
 * trimmed, vertically centred line or wrapped into lines GDI+ itself measures.
 */
#include "controls/control_kit.h"

#include <algorithm>
#include <vector>

#include "controls/text_lines.h"
#include "runtime/gdiplus_startup.h"

namespace {

// Kits alive, oldest first: the newest one serves.
std::vector<const ControlKit*>& LiveKits() {
  // A function-local static, so the list exists before any kit registers, whatever the order of
  // static initialisation.
  static std::vector<const ControlKit*> kits;
  return kits;
}

constexpr float kFontPixels = 12;

FontPtr MakeFont() {
  GpFontFamily* family = nullptr;
  // When the named family cannot be made, the generic sans-serif family is tried; if that fails
  // too, family stays null and no font is made, so Font() returns null.
  if (GdipCreateFontFamilyFromName(L"宋体", nullptr, &family) != Gdiplus::Ok || family == nullptr) {
    family = nullptr;
    GdipGetGenericFontFamilySansSerif(&family);
  }
  // The owner releases the family when this function returns, after the font has been created from
  // it.
  FontFamilyPtr familyOwner(family);
  GpFont* font = nullptr;
  if (family != nullptr) GdipCreateFont(family, kFontPixels, Gdiplus::FontStyleRegular, Gdiplus::UnitPixel, &font);
  return FontPtr(font);
}

// The width GDI+ gives one line drawn in font with format (its padding
// included), unbroken.
float LineWidthOf(GpGraphics* graphics, GpFont* font, GpStringFormat* format, const std::wstring& line) {
  if (line.empty()) return 0;
  // A huge layout box lets the line measure at its full length instead of against the text box.
  const Gdiplus::RectF unbounded(0, 0, 1e6f, 1e6f);
  Gdiplus::RectF bounds;
  if (GdipMeasureString(graphics, line.c_str(), static_cast<INT>(line.size()), font, &unbounded, format, &bounds,
                        nullptr, nullptr) != Gdiplus::Ok)
    return 0;
  return bounds.Width;
}

}  // namespace

ControlKit::ControlKit() : started_(StartGdiplus() != 0) {
  if (started_) font_ = MakeFont();
  // The destructor erases this exact pointer wherever it sits, so kits may end in any order.
  LiveKits().push_back(this);
}

ControlKit::~ControlKit() {
  auto& kits = LiveKits();
  kits.erase(std::remove(kits.begin(), kits.end(), this), kits.end());
}

const ControlKit* ControlKit::Current() { return LiveKits().empty() ? nullptr : LiveKits().back(); }

std::wstring WideText(const std::string& text) {
  if (text.empty()) return std::wstring();
  // The first call asks only for the UTF-16 length; the second fills a buffer of exactly that
  // size. A failed first call yields empty text.
  const int length = MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
  if (length <= 0) return std::wstring();
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), &wide[0], length);
  return wide;
}

void DrawControlText(GpGraphics* graphics, const std::string& text, const Gdiplus::RectF& box, ARGB colour,
                     TextAlign align, bool singleLine) {
  const ControlKit* kit = ControlKit::Current();
  if (kit == nullptr || kit->Font() == nullptr || text.empty()) return;
  GpStringFormat* raw = nullptr;
  if (GdipCreateStringFormat(0, LANG_NEUTRAL, &raw) != Gdiplus::Ok) return;
  StringFormatPtr format(raw);
  GdipSetStringFormatAlign(raw, align == TextAlign::Centre ? Gdiplus::StringAlignmentCenter
                                                           : Gdiplus::StringAlignmentNear);
  std::wstring wide;
  if (singleLine) {
    GdipSetStringFormatLineAlign(raw, Gdiplus::StringAlignmentCenter);
    GdipSetStringFormatTrimming(raw, Gdiplus::StringTrimmingEllipsisCharacter);
    wide = WideText(WithLfLineEnds(text));
  } else {
    // Broken into lines here, as Windows breaks them (text_lines.h).
    const auto measure = [&](const std::wstring& line) { return LineWidthOf(graphics, kit->Font(), raw, line); };
    // WrapLines measures with the same graphics, font and format the drawing uses, so its breaks
    // match what GDI+ then draws; the lines are joined with LF.
    const std::vector<std::wstring> lines = WrapLines(WideText(text), box.Width, measure);
    for (std::size_t i = 0; i < lines.size(); ++i) wide += (i > 0 ? L"\n" : L"") + lines[i];
  }
  // GDI+ never breaks a line itself.
  GdipSetStringFormatFlags(raw, Gdiplus::StringFormatFlagsNoWrap);
  BrushPtr brush = SolidBrush(colour);
  GdipDrawString(graphics, wide.c_str(), static_cast<INT>(wide.size()), kit->Font(), &box, raw, brush.get());
}

void DrawControlText(GpGraphics* graphics, const std::string& text, const ControlRect& box, ARGB colour,
                     TextAlign align, bool singleLine) {
  const Gdiplus::RectF floatBox(static_cast<float>(box.x), static_cast<float>(box.y), static_cast<float>(box.width),
                                static_cast<float>(box.height));
  DrawControlText(graphics, text, floatBox, colour, align, singleLine);
}
