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

#include <cstdint>
#include <optional>
#include <string>

#include "skin/platform/gdiplus_handles.h"
#include "skin/paint/paint_context.h"
#include "skin/elements/ui_button_look.h"
#include "skin/elements/element_font.h"
#include "skin/text/fonts.h"
#include "skin/text/text_measure.h"
#include "skin/element/ui_element.h"

// The optional arguments of UIButton::Create. Font: DefaultFont when none of
// fontName, fontSize and fontStyle is given, else a font of fontName (the
// default font's family), fontSize (12) and fontStyle (0, regular).
struct ButtonOptions {
  std::optional<ARGB> textColour;        // default ARGB(210, 0, 0, 0)
  std::optional<std::string> fontName;
  std::optional<float> fontSize;
  std::optional<int> fontStyle;
  int textEffect = 0;                    // TEXT_NONE, TEXT_GLOW or TEXT_SHADOW
  ARGB effectColour = 0;                 // 0: the effect picks its colour
  std::optional<int> rounded;            // default: the parent host's borderStyle (0 under an element)
  int visible = 1;
};

class UIButton : public UIElement {
 public:
  UIButton() = default;

  // Makes the caption's string format and font, then the base element
  // (ELEM_BUTTON, focusable, fade interval 60), whose created notification
  // registers the access key and measures the caption. Returns the handle,
  // or 0 when the base refuses (the format and font made are released
  // then). An element already created is returned as it is, untouched.
  UIElement* Create(HWND window, int x, int y, int width, int height, const std::string& caption,
                    const ButtonOptions& options = {});
  UIElement* Create(UIElement* parent, int x, int y, int width, int height, const std::string& caption,
                    const ButtonOptions& options = {});

  // Answers -1 for every message (or BeforeMessage's answer).
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  // Sets captionWidth and captionHeight: the caption measured on one line
  // of the font's height within the element's width; 0 x 0 before the
  // element has its graphics.
  void MeasureCaption();

  // Accessors: the getter reads; the setter stores, does what the comment
  // says, ends with Repaint and returns the value now held.
  std::string Caption() const { return caption; }
  std::string Caption(const std::string& value);  // access key, measure
  ARGB TextColour() const { return textColour; }
  ARGB TextColour(ARGB value);
  int TextEffect() const { return textEffect; }
  int TextEffect(int value);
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
  ARGB EffectColour() const { return effectColour; }
  ARGB EffectColour(ARGB value);
  int Rounded() const { return rounded; }
  int Rounded(int value);
  int AutoTextColour() const { return autoTextColour; }
  int AutoTextColour(int value);

  // Deletes the font unless it is DefaultFont.
  void FreeFont();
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

  // --- the record ---
  int state = STATE_NORMAL;          // the state last painted
  std::string caption;               // "&" marks the access key
  ElementFont font;                  // DefaultFont or the button's own
  int textEffect = 0;
  ARGB textColour = 0;
  int rounded = 0;                   // non-zero: rounded face and borders
  StringFormatPtr format;            // the caption's format, owned
  ARGB effectColour = 0;
  int captionWidth = 0;              // measured, rounded half away from zero
  int captionHeight = 0;
  int autoTextColour = 0;            // black or white text after the background

 private:
  template <class ParentT>
  UIElement* CreateUnder(ParentT parent, int x, int y, int width, int height, const std::string& caption,
                         const ButtonOptions& options, int defaultRounded);
  void DrawDefaultBackground(GpGraphics* graphics, float width, float height, const ButtonLookArgb& look);
};

// Registers the access key of caption (the byte after its first "&", 0 for
// none, which removes the key) with the element's host window. 1 when the
// host took it; 0 for an element without a window.
int RegisterAccessKey(UIElement* element, const std::string& caption);
