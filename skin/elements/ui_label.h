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
#include <string>

#include "skin/elements/text_element.h"
#include "skin/elements/ui_label_layout.h"

// The optional arguments of UILabel::Create (the font as TextOptions
// says); an omitted one counts as 0 except where a default is given.
struct LabelOptions : TextOptions {
  int gradientMode = 0;             // -1 none; else the GDI+ linear-gradient mode
  ARGB gradientColour1 = 0;         // 0: fully transparent
  ARGB gradientColour2 = 0;
  int wrap = 0;
  int autoTextColour = 0;
  int align = 0;                    // GDI+ string alignment: 0 near, 1 centre, 2 far
  int trimming = 0;                 // GDI+ string trimming
  std::uint32_t borderColour = 0;   // OUTLINE_* style, or an ARGB colour
};

class UILabel : public TextElement {
 public:
  UILabel() = default;

  // Makes the font and the string format (one line, the alignment and
  // trimming given, no hot-key prefix), then the base element (ELEM_LABEL,
  // not focusable, no fade timer), whose created notification measures the
  // text. Returns the handle, or 0 when the base refuses (the format and
  // font made are released then). An element already created is returned
  // as it is, untouched.
  // place is a site or a parent element, as for UIElement::Create.
  UIElement* Create(ElementPlace place, int x, int y, int width, int height, const std::string& text,
                    const LabelOptions& options = {});

  // Answers -1 for every message (or BeforeMessage's answer).
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  // Sets textWidth and textHeight: measured without bounds when the text
  // wraps, else on one line of the font's height within the element's width.
  void Measure();

  // Accessors (the text colour, effect and font ones are TextElement's):
  // the getter reads; the setter stores, measures where noted, ends with
  // Repaint and returns the value now held.
  std::string Text() const { return text; }
  std::string Text(const std::string& value);  // measure
  ARGB GradientColour1() const { return gradientColour1; }
  ARGB GradientColour1(ARGB value);
  ARGB GradientColour2() const { return gradientColour2; }
  ARGB GradientColour2(ARGB value);
  int GradientMode() const { return gradientMode; }
  int GradientMode(int value);
  int Trimming() const;
  int Trimming(int value);
  int Alignment() const;
  int Alignment(int value);
  int Wrap() const { return wrap; }
  int Wrap(int value);  // no measure: the last measurement stays
  int VerticalAlign() const { return verticalAlign; }
  int VerticalAlign(int value);
  std::uint32_t BorderColour() const { return borderColour; }
  std::uint32_t BorderColour(std::uint32_t value);

  // Draws border, gradient, text and focus frame into the element's bitmap.
  virtual void Paint();

  // Points where a derived label changes its behaviour; they do nothing here.
  // Called just before the text is drawn; may change the text rectangle.
  virtual void PreDrawHook(RectF& textRect);
  // Anything but -1 is HandleMessage's answer and the label does nothing.
  virtual LRESULT BeforeMessage(UINT message, WPARAM wParam, LPARAM lParam);
  // Called after the first measurement.
  virtual void CreatedHook();

  // --- the record (the font, format and colours are TextElement's) ---
  std::string text;                  // GBK; empty: no text drawn
  int gradientMode = 0;              // -1: no gradient background
  ARGB gradientColour1 = 0;
  ARGB gradientColour2 = 0;
  int wrap = 0;                      // non-zero: laid out in the whole inset area
  int verticalAlign = LABEL_ALIGN_CENTRE;
  std::uint32_t borderColour = 0;    // OUTLINE_* style or an ARGB colour
  int textWidth = 0;                 // measured, rounded half away from zero
  int textHeight = 0;

 protected:
  void Remeasure() override { Measure(); }
};
