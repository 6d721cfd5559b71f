#pragma once
// ElementFont: the font a text element draws with (push button, text
// label, menu item): either the module's shared DefaultFont, which is never
// deleted here, or a font the element owns. A font handed over is owned
// from then on, unless it is DefaultFont or the font already held (which
// is kept, not freed). Free leaves no handle.
#include <optional>
#include <string>

#include "runtime/gdiplus_owners.h"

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
