#pragma once
// The test game's window: draws the board where the utility's capture
// samples it, takes posted left-button presses where the utility clicks,
// and rewrites its report file after it is shown and after every removal.
#include <windows.h>

#include <string>

#include "tests/game/game_play.h"

class GameWindow {
 public:
  GameWindow(const GameGrid& grid, std::string reportPath);
  GameWindow(const GameWindow&) = delete;
  GameWindow& operator=(const GameWindow&) = delete;

  // Registers the class, creates and shows the window; false on failure.
  bool Create(HINSTANCE instance, int showCommand);

 private:
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);

  void Paint();
  // Where the client area's origin lies inside the window rectangle: the
  // capture geometry counts from the window's corner, frame included.
  POINT ClientOffsetInWindow() const;
  void WriteReport() const;

  HWND window_ = nullptr;
  GamePlay play_;
  std::string reportPath_;
};
