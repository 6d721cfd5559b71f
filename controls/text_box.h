#pragma once
// Read-only multi-line text box: its text on a light panel, wrapped at
// words, lines ended by CR LF, a lone LF or a lone CR. Text that does not
// fit is cut off at the bottom. Windows only.
#include <string>

#include "controls/control_window.h"

class TextBox final : public ControlWindow {
 public:
  TextBox(HWND parent, const ControlRect& place, std::string text);

  const std::string& Text() const { return text_; }
  void SetText(const std::string& text);

  // Where the text goes inside a box of this size.
  static ControlRect TextPlace(int width, int height) { return ControlRect{6, 5, width - 12, height - 10}; }

 private:
  void DrawLook(GpGraphics* graphics, int width, int height) override;

  std::string text_;
};
