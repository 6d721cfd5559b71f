/*
 * Implements the behaviour shared by text elements: building an element's one-line string format,
 * sending a caption's access key to the host window, and the TextElement accessors. Every font and
 * format setter goes through RemeasureAndRepaint, so the subclass's Remeasure refreshes its stored
 * text size before the repaint uses it. The font and format made at creation end up in one of two
 * places. A live element releases them on its destroyed notification; if the base refuses the
 * element, CreateOrRelease frees them at once.
 */
#include "skin/elements/text_element.h"

#include <utility>

#include "skin/element/element_messages.h"
#include "skin/paint/paint_colour.h"
#include "skin/text/access_key.h"
#include "skin/text/fonts.h"
#include "skin/text/text_format.h"

StringFormatPtr MakeElementFormat(int align, int trimming, int hotkeyPrefix) {
  TextFormat maker;
  maker.Create(kStringFormatNoWrap, 0, false);
  maker.Alignment(align);
  maker.Trimming(trimming);
  maker.HotkeyPrefix(hotkeyPrefix);
  return StringFormatPtr(maker.Handle());
}

int RegisterAccessKey(UIElement* element, const std::string& caption) {
  if (element == nullptr || element->window == nullptr) return 0;
  const int key = AccessKeyOfCaption(caption);
  // The element's Id goes in wParam and the key in lParam; a key of 0 asks the host to drop the
  // element's key.
  const LRESULT answer = SendMessageA(element->window, HostMessages().accessKey,
                                      static_cast<WPARAM>(element->Id()), static_cast<LPARAM>(key));
  // Any answer other than exactly 1 reads as not taken, including that of a host that does not
  // handle the message.
  return answer == 1 ? 1 : 0;
}

ARGB TextElement::TextColour(ARGB value) { return StoreAndRepaint(textColour, value); }

int TextElement::TextEffect(int value) { return StoreAndRepaint(textEffect, value); }

ARGB TextElement::EffectColour(ARGB value) { return StoreAndRepaint(effectColour, value); }

int TextElement::AutoTextColour(int value) { return StoreAndRepaint(autoTextColour, value); }

std::string TextElement::FontName() const { return font.Family(); }

std::string TextElement::FontName(const std::string& family) {
  font.ChangeFamily(family);
  RemeasureAndRepaint();
  // Reads the family back from the font rather than echoing the argument, so the caller sees what
  // the font now holds.
  return FontName();
}

int TextElement::FontStyle() const { return font.Style(); }

int TextElement::FontStyle(int style) {
  font.ChangeStyle(style);
  RemeasureAndRepaint();
  return FontStyle();
}

int TextElement::FontSize() const { return font.Size(); }

int TextElement::FontSize(int size) {
  font.ChangeSize(size);
  RemeasureAndRepaint();
  return FontSize();
}

GpFont* TextElement::Font(GpFont* value) {
  font.Take(value);
  RemeasureAndRepaint();
  return font.get();
}

GpStringFormat* TextElement::StringFormat(GpStringFormat* value) {
  // The format already held stays; another replaces and frees it.
  if (value != format.get()) format.reset(value);
  RemeasureAndRepaint();
  return format.get();
}

void TextElement::FreeFont() { font.Free(); }

void TextElement::RemeasureAndRepaint() {
  Remeasure();
  Repaint();
}

void TextElement::TakeTextOptions(const TextOptions& options, StringFormatPtr madeFormat) {
  format = std::move(madeFormat);
  TakeCreationFont(font, options.fontName, options.fontSize, options.fontStyle);
  // An absent colour falls back to black at alpha 210, while the effect and its colour are copied
  // as given.
  textColour = options.textColour.value_or(kDefaultTextColour);
  textEffect = options.textEffect;
  effectColour = options.effectColour;
}

UIElement* TextElement::CreateOrRelease(ElementPlace place, const RectF& area, int elementType, int isVisible,
                                        int isFocusable, int interval) {
  UIElement* handle = UIElement::Create(place, area, elementType, isVisible, isFocusable, nullptr, interval);
  // Refused: nothing will ever destroy this element, so give back what was
  // made for it now.
  if (handle == nullptr) ReleaseFontAndFormat();
  return handle;
}

void TextElement::ReleaseFontAndFormat() {
  // DefaultFont is shared and is left alone by FreeFont, but the format is the element's own and
  // is always deleted.
  FreeFont();
  format.reset();
}

ARGB TextElement::DrawingTextColour() const {
  if (autoTextColour == 0) return textColour;
  const HDC background = site != nullptr ? site->BackgroundCache() : nullptr;
  // Only the alpha byte of textColour is kept: with the default black at alpha 210 over a dark
  // skin, the result is white at alpha 210. Without a site, no background cache exists and a null
  // HDC is passed.
  return ArgbFromColour(IsBackgroundDark(background, rect) ? 0xFFFFFF : 0x000000, textColour >> 24);
}

RectF TextElement::OneLineLayout() const {
  RectF layout = rect;
  // Only the height changes, while x, y and width stay the element's, so the text is measured as
  // one line no wider than the element.
  layout.height = FontHeightOf(graphics.get(), font.get());
  return layout;
}

TextSize TextElement::MeasureWithin(const std::string& text, const RectF& layout) const {
  return MeasureRounded(graphics.get(), text, font.get(), format.get(), layout);
}
