#pragma once
// Where the pair finder's clicks go: on Windows, posted mouse messages to
// the game window; in tests, a recorder.
#include "automation/board.h"

class ClickSink {
 public:
  virtual ~ClickSink() = default;
  // A left click at (x, y) in the window's client coordinates.
  virtual void LeftClick(WindowHandle window, int x, int y) = 0;
};
