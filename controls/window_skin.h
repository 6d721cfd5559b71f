#pragma once
// Window skin: takes over the whole client area of the top-level window it
// is made in (a window without a system frame) and draws the background
// picture, the frame and title band, the window's small icon and title, and
// the minimise and close buttons (window_skin_layout.h). The controls of the
// window are placed in the skin. Pressing the title bar drags the window;
// the buttons minimise it and ask it to close (WM_CLOSE, so the window's
// may-close event decides). Windows only.
#include <array>
#include <vector>

#include "controls/control_window.h"
#include "controls/picture.h"
#include "controls/window_skin_layout.h"

class WindowSkin final : public ControlWindow {
 public:
  // pictures: up to eight encoded pictures in WindowSkinPicture order.
  WindowSkin(HWND window, const std::vector<Bytes>& pictures);

  const WindowSkinLayout& Layout() const { return layout_; }
  // The picture a caption button shows now (kSkinMinimise or kSkinClose
  // plus a CaptionButtonPicture).
  int ShownPicture(WindowSkinPart button) const;

 private:
  void DrawLook(GpGraphics* graphics, int width, int height) override;
  int PartAt(int x, int y) const override;
  void PartPressed(int part) override;
  void PartClicked(int part) override;
  LRESULT HandleControlMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  void DrawStill(int width, int height);

  std::array<Picture, kSkinPictures> pictures_;
  WindowSkinLayout layout_;
  // Background, frame, icon and title, drawn once per size.
  BitmapPtr still_;
};
