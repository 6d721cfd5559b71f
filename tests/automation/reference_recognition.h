#pragma once
// The straightforward recognition the board automation first shipped with,
// kept as the reference its faster one is compared with, written from the
// rule's own words: every cell image is made pixel by pixel through the
// bitmap facility; the capture's empty-cell reference is the first of them
// that the data compression facility makes shorter than the limit (the
// last one stays when none is); then each cell is empty or takes the type
// of the first earlier cell with the same bytes. Same interface as
// automation/tile_recognition.h; slow on purpose, for tests and benchmarks.
#include "automation/board.h"
#include "runtime/bytes.h"

namespace reference {

Bytes TileImage(const BoardAutomation& automation, int column, int row);
void AssignTileType(BoardAutomation& automation, int cellNumber, Bytes image);
void RecogniseBoard(BoardAutomation& automation);

}  // namespace reference
