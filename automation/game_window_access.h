#pragma once
// What a clearing run needs from the desktop: finding the game window and a
// snapshot of it. On Windows this is the top-level window finder and the
// window snapshot; tests hand in synthetic windows instead.
#include "automation/board.h"
#include "runtime/bytes.h"

// The game window is the first top-level window whose title holds this.
inline constexpr char kGameTitleFragment[] = "连连看角色";

class GameWindowAccess {
 public:
  virtual ~GameWindowAccess() = default;
  // The first top-level window, in Z order and hidden ones included, whose
  // title contains kGameTitleFragment; kNoWindow when there is none.
  virtual WindowHandle FindGameWindow() = 0;
  // The whole window, frame included, as the bytes of a 24-bit BMP file;
  // empty when the handle is not (or no longer) a window.
  virtual Bytes Snapshot(WindowHandle window) = 0;
};
