/*
 * Holds one GDI+ font pointer for an element and remakes the font when its family, style or size
 * changes, reading the other two from the font already held. Take frees the old font before
 * holding the new one, except for the shared default font.
 */
#include "skin/elements/element_font.h"

#include <utility>

#include "skin/platform/module_values.h"
#include "skin/text/fonts.h"

std::string ElementFont::Family() const { return FontFamilyName(font_); }
int ElementFont::Style() const { return FontStyleOf(font_); }
// The em size is truncated, so 10.5 gives 10.
int ElementFont::Size() const { return static_cast<int>(FontSizeOf(font_)); }

void ElementFont::ChangeFamily(const std::string& family) {
  // When no font can be made, nothing is taken and the old font stays.
  if (FontPtr made = CreateFontByName(family, FontSizeOf(font_), FontStyleOf(font_))) Take(std::move(made));
}

void ElementFont::ChangeStyle(int style) {
  if (FontPtr made = CreateFontByName(FontFamilyName(font_), FontSizeOf(font_), style)) Take(std::move(made));
}

void ElementFont::ChangeSize(int size) {
  if (FontPtr made = CreateFontByName(FontFamilyName(font_), static_cast<float>(size), FontStyleOf(font_)))
    Take(std::move(made));
}

void ElementFont::Take(GpFont* font) {
  // Taking the font already held must not free it.
  if (font == font_) return;
  Free();
  font_ = font;
}

void ElementFont::Free() {
  // DefaultFont is shared, so it is never deleted here.
  if (font_ != nullptr && font_ != DefaultFont()) GdipDeleteFont(font_);
  font_ = nullptr;
}

void TakeCreationFont(ElementFont& font, const std::optional<std::string>& name, std::optional<float> size,
                      std::optional<int> style) {
  // With every argument absent, the shared default font is taken and nothing is created.
  if (!name && !size && !style) {
    font.Take(DefaultFont());
    return;
  }
  font.Take(CreateFontByName(name ? *name : FontFamilyName(DefaultFont()), size.value_or(12.0f),
                             style.value_or(0)));
}
