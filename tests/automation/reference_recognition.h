#pragma once
// The straightforward recognition the board automation first shipped with,
// kept as the reference its faster one is compared with: every cell image
// is made pixel by pixel through the bitmap facility, compressed through
// the data compression facility until the empty-cell reference is found,
// and compared with every earlier cell. Same interface as
// automation/tile_recognition.h; slow on purpose, for tests and benchmarks.
#include "automation/board.h"
#include "runtime/bytes.h"

namespace reference {

Bytes TileImage(BoardAutomation& automation, int column, int row);
void AssignTileType(BoardAutomation& automation, int cellNumber, Bytes image);
void RecogniseBoard(BoardAutomation& automation);

}  // namespace reference
