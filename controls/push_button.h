#pragma once
// Push button: drawn from four state pictures (normal, hot, pressed,
// disabled; state_pictures.h) stretched over the button with their corners
// kept, its caption centred on them. Event 0, OnClick, is raised when the
// left button is released over the button it went down on. Windows only.
#include <array>
#include <string>
#include <vector>

#include "controls/clickable_control.h"
#include "controls/picture.h"

class PushButton final : public ClickableControl {
 public:
  // pictures: up to four encoded pictures in state order; a missing one
  // leaves that state without a picture.
  PushButton(HWND parent, const ControlRect& place, std::string caption, const std::vector<Bytes>& pictures);

  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& caption);
  // The picture the button shows now (a PushButtonPicture).
  int ShownPicture() const;

 private:
  void DrawLook(GpGraphics* graphics, int width, int height) override;
  void PartClicked(int part) override;

  std::string caption_;
  std::array<Picture, 4> pictures_;
};
