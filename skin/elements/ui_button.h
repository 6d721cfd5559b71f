#pragma once
// UIButton: the push-button element.
//
// A rounded or square face: a translucent fill, a vertical gradient tinted
// with the host's skin colour, a double border and a faint bottom line, with
// a centred caption ("&" marks its access key, drawn underlined) and an
// optional glow or shadow behind it, and a dashed focus frame while the host
// shows its focus cue on the button. The look has five states; every change
// of state fades from the old look to the new one on the element's fade
// timer (60 ms, step 51). The button never claims a message: the host
// reports its clicks through its own hooks.
#include <windows.h>

#include <optional>
#include <string>

#include "skin/elements/text_element.h"
#include "skin/elements/ui_button_look.h"
#include "skin/element/element_paint.h"

// The optional arguments of UIButton::Create (the font as TextOptions says).
struct ButtonOptions : TextOptions {
  std::optional<int> rounded;  // default: the site's border style (0 under an element)
};

class UIButton : public TextElement {
 public:
  UIButton() = default;

  // Makes the caption's string format and font, then the base element
  // (ELEM_BUTTON, focusable, fade interval 60), whose created notification
  // registers the access key and measures the caption. Returns the handle,
  // or 0 when the base refuses (the format and font made are released
  // then). An element already created is returned as it is, untouched.
  // place is a site or a parent element, as for UIElement::Create.
  UIElement* Create(ElementPlace place, int x, int y, int width, int height, const std::string& caption,
                    const ButtonOptions& options = {});

  // Answers -1 for every message (or BeforeMessage's answer).
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  // Sets captionWidth and captionHeight: the caption measured on one line
  // of the font's height within the element's width; 0 x 0 before the
  // element has its graphics.
  void MeasureCaption();

  // Accessors (the text colour, effect and font ones are TextElement's):
  // the getter reads; the setter stores, does what the comment says, ends
  // with Repaint and returns the value now held.
  std::string Caption() const { return caption; }
  std::string Caption(const std::string& value);  // access key, measure
  int Rounded() const { return rounded; }
  int Rounded(int value);

  // Draws the look of state into the element's bitmap, its fade starting at
  // fadeFrom (255: no fade). A state outside the five ends the process.
  virtual void Paint(int newState, int fadeFrom);

  // Points where a derived button changes the drawing or the handling.
  // Non-zero: the hook drew the background itself.
  virtual int DrawBackgroundHook(const PaintContext& context, int paintState);
  // Non-zero: no focus frame.
  virtual int DrawContentHook(const PaintContext& context, int paintState, const RectF& captionRect);
  // Anything but -1 is HandleMessage's answer and the button does nothing.
  virtual LRESULT BeforeMessage(UINT message, WPARAM wParam, LPARAM lParam);

  // --- the record (the font, format and colours are TextElement's) ---
  int state = STATE_NORMAL;          // the state last painted
  std::string caption;               // "&" marks the access key
  int rounded = 0;                   // non-zero: rounded face and borders
  int captionWidth = 0;              // measured, rounded half away from zero
  int captionHeight = 0;

 protected:
  void Remeasure() override { MeasureCaption(); }

 private:
  void DrawDefaultBackground(GpGraphics* graphics, float width, float height, const ButtonLookArgb& look);
};
