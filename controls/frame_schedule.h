#pragma once
// The timing of an animated picture's frames: each frame stays for its own
// delay, then the next one shows; after the last comes the first again,
// forever. Portable.
#include <vector>

// A GIF gives its delays in hundredths of a second. A delay of 0 or 1 means
// "as fast as you like" to the programs that made such pictures; it is
// shown for this long instead, as browsers do.
constexpr int kUnsetFrameDelayMs = 100;
int FrameDelayMs(int hundredths);

class FrameSchedule {
 public:
  FrameSchedule() = default;
  // One delay (in milliseconds) per frame.
  explicit FrameSchedule(std::vector<int> delaysMs) : delays_(std::move(delaysMs)) {}

  int FrameCount() const { return static_cast<int>(delays_.size()); }
  bool Animated() const { return delays_.size() > 1; }
  int Current() const { return current_; }
  int CurrentDelayMs() const { return delays_.empty() ? 0 : delays_[static_cast<std::size_t>(current_)]; }
  // Moves to the next frame (the first after the last).
  void Advance();

 private:
  std::vector<int> delays_;
  int current_ = 0;
};
