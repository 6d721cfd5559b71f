#pragma once
// The globals of the board automation, gathered in one object. Portable: no
// Windows types, so recognition and the pair finder test natively.
#include <cstdint>

#include "automation/board_model.h"
#include "automation/pair_index.h"
#include "runtime/bitmap_image.h"
#include "runtime/bytes.h"

// The subsystem's globals, gathered in one object so tests can make fresh
// ones; the program holds exactly one for its whole run.
struct BoardAutomation {
  WindowHandle GameWindow = 0;     // 0 before the first Home press, -1 when none found
  std::int32_t HotkeyId = 0;       // 0 when the hot key could not be registered
  BitmapImage ScreenBitmap;        // the last snapshot of the game window
  std::int32_t TileTypeCount = 0;  // highest type id of the current recognition
  BoardModel Board;
  Bytes EmptyTileImage;            // empty-cell reference; chosen anew by each capture

  // Not a global of the subsystem: what the pair finder derived from Board
  // at its last step, checked against Board before it is used again.
  PairIndex pairIndex;
};
