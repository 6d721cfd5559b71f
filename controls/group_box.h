#pragma once
// Group box: a translucent card with a header row holding a 16 x 16 copy
// of its icon and its title; the controls placed in it are its child
// windows. Windows only.
#include <string>

#include "controls/control_window.h"
#include "controls/picture.h"

class GroupBox final : public ControlWindow {
 public:
  // icon: an encoded picture (48 x 48 in the program), shrunk to the header;
  // none when empty.
  GroupBox(HWND parent, const ControlRect& place, std::string title, const Bytes& icon);

  const std::string& Title() const { return title_; }
  void SetTitle(const std::string& title);

  static constexpr int kHeaderHeight = 22;
  static ControlRect IconPlace() { return ControlRect{6, 3, 16, 16}; }
  static ControlRect TitlePlace(int width) { return ControlRect{26, 0, width - 32, kHeaderHeight}; }

 private:
  void DrawLook(GpGraphics* graphics, int width, int height) override;

  std::string title_;
  Picture icon_;
};
