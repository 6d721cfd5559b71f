/*
 * Converts GIF delays to milliseconds and steps a looping frame index.
 */
#include "controls/frame_schedule.h"

int FrameDelayMs(int hundredths) { return hundredths <= 1 ? kUnsetFrameDelayMs : hundredths * 10; }

void FrameSchedule::Advance() {
  if (delays_.empty()) return;
  current_ = (current_ + 1) % FrameCount();
}
