#pragma once
// What the pointer does to a control's clickable parts: which part it is
// over (hot), which part the left button went down on (pressed, shown while
// the pointer stays over that part) and when a click happens: the button
// released over the part it went down on. A release anywhere else, or a
// lost capture, clicks nothing. Portable; ControlWindow feeds it the
// window's mouse messages.

constexpr int kNoPart = -1;

class PressTracker {
 public:
  // Each returns whether the control's look changed.
  bool Move(int part);
  bool Leave();
  bool Down(int part);
  bool CaptureLost();
  // The part clicked, or kNoPart; the press ends either way.
  int Up(int part);

  int HotPart() const { return hot_; }
  int PressedPart() const { return pressed_; }
  // The part shows pressed: pressed on it and the pointer still over it.
  bool ShowsPressed(int part) const { return part != kNoPart && pressed_ == part && hot_ == part; }
  bool ShowsHot(int part) const { return part != kNoPart && hot_ == part; }

 private:
  int hot_ = kNoPart;
  int pressed_ = kNoPart;
};
