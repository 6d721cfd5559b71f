#pragma once
// Check box: a box drawn from six state pictures (state_pictures.h) at the
// left, vertically centred, and its caption beside it. A click (the left
// button released over the control it went down on) flips the checked
// state, then raises event 0, OnClick. Windows only.
#include <array>
#include <string>
#include <vector>

#include "controls/clickable_control.h"
#include "controls/picture.h"

class CheckBox final : public ClickableControl {
 public:
  // pictures: up to six encoded pictures in state order.
  CheckBox(HWND parent, const ControlRect& place, std::string caption, const std::vector<Bytes>& pictures);

  bool Checked() const { return checked_; }
  void SetChecked(bool checked);
  const std::string& Caption() const { return caption_; }
  // The picture the box shows now (a CheckBoxPicture).
  int ShownPicture() const;

  // Where the box picture and the caption go in a control of this height.
  static ControlRect BoxPlace(int height);
  static constexpr int kCaptionGap = 4;

 private:
  void DrawLook(GpGraphics* graphics, int width, int height) override;
  void PartClicked(int part) override;

  std::string caption_;
  std::array<Picture, 6> pictures_;
  bool checked_ = false;
};
