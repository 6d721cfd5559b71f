#pragma once
// Picture box: shows a picture stretched over the whole box; an animated
// GIF plays its frames in a loop, forever, each for its own delay
// (frame_schedule.h). The frames are drawn once at the box's size when the
// picture is set. Windows only.
#include <memory>
#include <vector>

#include "controls/control_window.h"
#include "controls/frame_schedule.h"
#include "controls/frame_timer.h"
#include "controls/picture.h"

class PictureBox final : public ControlWindow {
 public:
  // timer: null for the box's own system timer.
  PictureBox(HWND parent, const ControlRect& place, const Bytes& picture, std::unique_ptr<FrameTimer> timer = nullptr);
  ~PictureBox() override;

  const FrameSchedule& Frames() const { return schedule_; }
  // The current frame's time is up: the next frame shows.
  void FrameDue();

 private:
  class WindowTimer;

  void DrawLook(GpGraphics* graphics, int width, int height) override;
  LRESULT HandleControlMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  void PrepareFrames(const Picture& picture);

  std::vector<BitmapPtr> frames_;
  FrameSchedule schedule_;
  std::unique_ptr<FrameTimer> timer_;
};
