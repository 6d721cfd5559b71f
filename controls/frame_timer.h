#pragma once
// What calls a picture box back when its frame's time is up. The program
// uses a system timer of the picture box's own window (on the
// user-interface thread); tests put in one they fire themselves, so no test
// waits on real time.
class FrameTimer {
 public:
  virtual ~FrameTimer() = default;
  // Calls back once after milliseconds; replaces a call still pending.
  virtual void Arm(int milliseconds) = 0;
  virtual void Cancel() = 0;
};
