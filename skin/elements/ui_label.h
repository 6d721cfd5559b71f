#pragma once
// UILabel: the text label element.
//
// Shows one text: a single line placed by a vertical alignment, or (wrap)
// a block of lines laid out from the top of its rectangle. Around the text
// it can draw a border and, over it, a linear-gradient background; the text
// can have a glow or shadow and can be drawn black or white after what lies
// under the label. A dashed frame shows while the host's focus cue is on
// the label. Hosts use one as their title, the message box one for its
// message. A label takes no mouse or keyboard action of its own: it is
// created not focusable and without a fade timer.
#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>

#include "skin/platform/gdiplus_handles.h"
#include "skin/elements/element_font.h"
#include "skin/text/fonts.h"
#include "skin/text/text_measure.h"
#include "skin/element/ui_element.h"
#include "skin/elements/ui_label_layout.h"

// The optional arguments of UILabel::Create; an omitted one counts as 0
// except where a default is given. Font: DefaultFont when none of fontName,
// fontSize and fontStyle is given, else a font of fontName (the default
// font's family), fontSize (12) and fontStyle (0).
struct LabelOptions {
  std::optional<ARGB> textColour;   // default ARGB(210, 0, 0, 0)
  int gradientMode = 0;             // -1 none; else the GDI+ linear-gradient mode
  ARGB gradientColour1 = 0;         // 0: fully transparent
  ARGB gradientColour2 = 0;
  int wrap = 0;
  int autoTextColour = 0;
  std::optional<std::string> fontName;
  std::optional<float> fontSize;
  std::optional<int> fontStyle;
  int align = 0;                    // GDI+ string alignment: 0 near, 1 centre, 2 far
  int trimming = 0;                 // GDI+ string trimming
  int textEffect = 0;               // TEXT_NONE, TEXT_GLOW or TEXT_SHADOW
  ARGB effectColour = 0;            // 0: the effect picks its colour
  std::uint32_t borderColour = 0;   // OUTLINE_* style, or an ARGB colour
  int visible = 1;
};

class UILabel : public UIElement {
 public:
  UILabel() = default;

  // Makes the font and the string format (one line, the alignment and
  // trimming given, no hot-key prefix), then the base element (ELEM_LABEL,
  // not focusable, no fade timer), whose created notification measures the
  // text. Returns the handle, or 0 when the base refuses (the format and
  // font made are released then). An element already created is returned
  // as it is, untouched.
  UIElement* Create(HWND window, int x, int y, int width, int height, const std::string& text,
                    const LabelOptions& options = {});
  UIElement* Create(UIElement* parent, int x, int y, int width, int height, const std::string& text,
                    const LabelOptions& options = {});

  // Answers -1 for every message (or BeforeMessage's answer).
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  // Sets textWidth and textHeight: measured without bounds when the text
  // wraps, else on one line of the font's height within the element's width.
  void Measure();

  // Accessors: the getter reads; the setter stores, measures where noted,
  // ends with Repaint and returns the value now held.
  std::string Text() const { return text; }
  std::string Text(const std::string& value);  // measure
  ARGB TextColour() const { return textColour; }
  ARGB TextColour(ARGB value);
  ARGB EffectColour() const { return effectColour; }
  ARGB EffectColour(ARGB value);
  ARGB GradientColour1() const { return gradientColour1; }
  ARGB GradientColour1(ARGB value);
  ARGB GradientColour2() const { return gradientColour2; }
  ARGB GradientColour2(ARGB value);
  int GradientMode() const { return gradientMode; }
  int GradientMode(int value);
  std::string FontName() const;
  std::string FontName(const std::string& family);  // new font, measure
  int FontStyle() const;
  int FontStyle(int style);                         // new font, measure
  int FontSize() const;                             // trunc of the em size
  int FontSize(int size);                           // new font, measure
  int Trimming() const;
  int Trimming(int value);
  GpFont* Font() const { return font.get(); }
  GpFont* Font(GpFont* value);                      // owned from now on; measure
  GpStringFormat* StringFormat() const { return format.get(); }
  GpStringFormat* StringFormat(GpStringFormat* value);  // owned from now on; measure
  int Alignment() const;
  int Alignment(int value);
  int Wrap() const { return wrap; }
  int Wrap(int value);  // no measure: the last measurement stays
  int VerticalAlign() const { return verticalAlign; }
  int VerticalAlign(int value);
  int TextEffect() const { return textEffect; }
  int TextEffect(int value);
  std::uint32_t BorderColour() const { return borderColour; }
  std::uint32_t BorderColour(std::uint32_t value);
  int AutoTextColour() const { return autoTextColour; }
  int AutoTextColour(int value);

  // Deletes the font unless it is DefaultFont.
  void FreeFont();
  // Draws border, gradient, text and focus frame into the element's bitmap.
  virtual void Paint();

  // Points where a derived label changes its behaviour; they do nothing here.
  // Called just before the text is drawn; may change the text rectangle.
  virtual void PreDrawHook(RectF& textRect);
  // Anything but -1 is HandleMessage's answer and the label does nothing.
  virtual LRESULT BeforeMessage(UINT message, WPARAM wParam, LPARAM lParam);
  // Called after the first measurement.
  virtual void CreatedHook();

  // --- the record ---
  ElementFont font;                  // DefaultFont or the label's own
  std::string text;                  // GBK; empty: no text drawn
  ARGB textColour = 0;
  int gradientMode = 0;              // -1: no gradient background
  ARGB gradientColour1 = 0;
  ARGB gradientColour2 = 0;
  int wrap = 0;                      // non-zero: laid out in the whole inset area
  int verticalAlign = LABEL_ALIGN_CENTRE;
  int textEffect = 0;
  std::uint32_t borderColour = 0;    // OUTLINE_* style or an ARGB colour
  int autoTextColour = 0;            // white over dark, black over light
  ARGB effectColour = 0;
  StringFormatPtr format;            // owned
  int textWidth = 0;                 // measured, rounded half away from zero
  int textHeight = 0;

 private:
  template <class ParentT>
  UIElement* CreateUnder(ParentT parent, int x, int y, int width, int height, const std::string& value,
                         const LabelOptions& options);
};
