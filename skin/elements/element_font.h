#pragma once
// Fonts and measuring for the text-carrying elements (push button, text
// label, menu item): the three font queries, the font an element holds
// (shared DefaultFont or its own), fonts made like another with one
// property changed, and measuring rounded to whole pixels.
#include <optional>
#include <string>

#include "skin/platform/gdiplus_handles.h"
#include "skin/platform/rect_f.h"

// The font's line height in the graphics' units; 0 when GDI+ fails.
float FontHeightOf(GpGraphics* graphics, GpFont* font);
// The font's em size; 0 when GDI+ fails.
float FontSizeOf(GpFont* font);
// The font's style bits (1 bold, 2 italic, 4 underline, 8 strikeout); 0
// when GDI+ fails.
int FontStyleOf(GpFont* font);

// The font an element draws its text with: either the module's shared
// DefaultFont, which is never deleted here, or a font the element owns.
// A font handed over is owned from then on, unless it is DefaultFont or the
// font already held (which is kept, not freed). Free leaves no handle.
class ElementFont {
 public:
  ElementFont() = default;
  ~ElementFont() { Free(); }
  ElementFont(const ElementFont&) = delete;
  ElementFont& operator=(const ElementFont&) = delete;

  GpFont* get() const { return font_; }
  // Frees the font held (unless shared) and takes font.
  void Take(GpFont* font);
  void Take(FontPtr font) { Take(font.release()); }
  // Deletes the font unless it is DefaultFont; the element then holds none.
  void Free();

  // The family name, style bits and em size (truncated) of the font held.
  std::string Family() const;
  int Style() const;
  int Size() const;
  // Remakes the font with its family, style or size replaced, the rest
  // kept. A family that is not installed gives the default font's family;
  // when no font can be made at all the font held stays.
  void ChangeFamily(const std::string& family);
  void ChangeStyle(int style);
  void ChangeSize(int size);

 private:
  GpFont* font_ = nullptr;
};

// The font an element is created with: DefaultFont when none of name,
// size and style is given (whatever their values would be), else a font of
// name (default: the default font's family), size (12) and style (0).
void TakeCreationFont(ElementFont& font, const std::optional<std::string>& name, std::optional<float> size,
                      std::optional<int> style);

// A measured text in whole pixels, each side rounded half away from zero.
struct TextSize {
  int width = 0;
  int height = 0;
};

int RoundHalfAwayFromZero(float value);

// Measures text (GBK) within layout (a zero-size layout sets no bounds).
// 0 x 0 without graphics or when GDI+ cannot measure.
TextSize MeasureRounded(GpGraphics* graphics, const std::string& text, GpFont* font, GpStringFormat* format,
                        const RectF& layout);
