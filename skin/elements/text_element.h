#pragma once
// TextElement: the base of the elements that draw a text with a font and a
// string format (push button, text label; the menu item and the caption
// buttons' title to come). It holds what they share and does what they do
// alike:
//
// - the font (DefaultFont, shared and never freed here, or the element's
//   own) and the string format (the element's own): made at creation,
//   released when the element is destroyed, or at once when the base
//   refuses to create it (nothing would ever destroy it then), and remade
//   or replaced by the font and format accessors, which measure the text
//   again through the class's Remeasure;
// - the text colour, with the automatic black or white after the skin
//   under the element (alpha kept), the text effect and its colour.
//
// The text itself (a button's caption, a label's text) and where it is
// drawn stay with each class.
#include <windows.h>

#include <optional>
#include <string>

#include "runtime/gdiplus_owners.h"
#include "skin/element/ui_element.h"
#include "skin/elements/element_font.h"
#include "skin/paint/colour.h"
#include "skin/text/text_measure.h"

// The format flag every text element's string format has: one line per line
// break, no wrapping at the element's edge (StringFormatFlagsNoWrap).
constexpr int kStringFormatNoWrap = 4096;
// Black at alpha 210: the text colour of an element given none.
constexpr ARGB kDefaultTextColour = ArgbFromColour(0x000000, 210);

// The optional arguments every text element's Create takes. Font:
// DefaultFont when none of fontName, fontSize and fontStyle is given, else a
// font of fontName (the default font's family), fontSize (12) and fontStyle
// (0, regular).
struct TextOptions {
  std::optional<ARGB> textColour;  // default kDefaultTextColour
  std::optional<std::string> fontName;
  std::optional<float> fontSize;
  std::optional<int> fontStyle;
  int textEffect = 0;              // TEXT_NONE, TEXT_GLOW or TEXT_SHADOW
  ARGB effectColour = 0;           // 0: the effect picks its colour
  int visible = 1;
};

// The hot-key prefix settings of MakeElementFormat: "&" drawn as it stands,
// or hidden with the character after it underlined (its access key).
constexpr int kHotkeyPrefixNone = 0;
constexpr int kHotkeyPrefixShow = 1;

// A new one-line string format (kStringFormatNoWrap, default language)
// with the GDI+ alignment, trimming and hot-key prefix given, owned by the
// caller. Made through a temporary TextFormat that does not own it.
StringFormatPtr MakeElementFormat(int align, int trimming, int hotkeyPrefix);

// Registers the access key of caption (the byte after its first "&", 0 for
// none, which removes the key) with the element's host window. 1 when the
// host took it; 0 for an element without a window.
int RegisterAccessKey(UIElement* element, const std::string& caption);

class TextElement : public UIElement {
 public:
  // Accessors: the getter reads; the setter stores, measures again where
  // noted, ends with Repaint and returns the value now held.
  ARGB TextColour() const { return textColour; }
  ARGB TextColour(ARGB value);
  int TextEffect() const { return textEffect; }
  int TextEffect(int value);
  ARGB EffectColour() const { return effectColour; }
  ARGB EffectColour(ARGB value);
  int AutoTextColour() const { return autoTextColour; }
  int AutoTextColour(int value);
  std::string FontName() const;
  std::string FontName(const std::string& family);  // new font, measure
  int FontStyle() const;
  int FontStyle(int style);                         // new font, measure
  int FontSize() const;                             // trunc of the em size
  int FontSize(int size);                           // new font, measure
  GpFont* Font() const { return font.get(); }
  GpFont* Font(GpFont* value);                      // owned from now on; measure
  GpStringFormat* StringFormat() const { return format.get(); }
  GpStringFormat* StringFormat(GpStringFormat* value);  // owned from now on; measure

  // Deletes the font unless it is DefaultFont.
  void FreeFont();

  // --- the record's shared part ---
  ElementFont font;              // DefaultFont or the element's own
  StringFormatPtr format;        // owned
  ARGB textColour = 0;
  int textEffect = 0;
  ARGB effectColour = 0;         // 0: the effect picks its colour
  int autoTextColour = 0;        // non-zero: white over a dark skin, black over a light one

 protected:
  // Measures the element's text again (after its font or format changed).
  virtual void Remeasure() = 0;
  // What every font and format setter ends with.
  void RemeasureAndRepaint();

  // Takes the options' font, colours and effect, and format.
  void TakeTextOptions(const TextOptions& options, StringFormatPtr madeFormat);
  // The base Create at place; when it refuses, the font and format made
  // for the element are released at once.
  UIElement* CreateOrRelease(ElementPlace place, const RectF& area, int elementType, int isVisible,
                             int isFocusable, int interval);
  // What the destroyed notification releases: the font and the format.
  void ReleaseFontAndFormat();

  // The colour the text is drawn in now: textColour, or with autoTextColour
  // white or black after the skin under the element, at textColour's alpha.
  ARGB DrawingTextColour() const;
  // The element's rectangle with its height set to one line of the font.
  RectF OneLineLayout() const;
  // text measured in layout with the element's graphics, font and format.
  TextSize MeasureWithin(const std::string& text, const RectF& layout) const;
};
