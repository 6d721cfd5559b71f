#pragma once
// The game window as the desktop shows it: found by the top-level window
// finder, read through a snapshot of the whole window.
#include "automation/game_window_access.h"

class DesktopGameWindow : public GameWindowAccess {
 public:
  WindowHandle FindGameWindow() override;
  Bytes Snapshot(WindowHandle window) override;
};
