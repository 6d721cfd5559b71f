#pragma once
// Tile recognition: cuts the 19 x 11 cell images out of the snapshot held in
// ScreenBitmap and classifies them. A cell byte-equal to the empty-cell
// reference is empty; every other cell gets a tile type id shared by exactly
// the cells whose images are byte-equal, numbered 1, 2, 3 ... in row-major
// order of first appearance. Portable: works on the bitmap object only.
#include <cstddef>

#include "automation/board.h"
#include "runtime/bytes.h"

// Capture geometry, in snapshot (window) pixels, frame included.
constexpr int kTileWidth = 26;
constexpr int kTileHeight = 30;
constexpr int kCellPitchX = 31;
constexpr int kCellPitchY = 35;
constexpr int kFirstCellX = 14;
constexpr int kFirstCellY = 185;
// Where the last cell's block ends (exclusive): a snapshot smaller than this
// does not show the whole board.
constexpr int kBoardRight = kFirstCellX + (BoardModel::kColumns - 1) * kCellPitchX + kTileWidth;  // 598
constexpr int kBoardBottom = kFirstCellY + (BoardModel::kRows - 1) * kCellPitchY + kTileHeight;  // 565

// A uniform cell compresses to about 64 bytes, a tile picture to hundreds:
// the first cell image of a capture below this size becomes the reference.
constexpr std::size_t kEmptyCellCompressedLimit = 80;

// Same length and same bytes; two empty sequences are equal.
bool BytesEqual(const Bytes& a, const Bytes& b);

// The BMP file bytes of cell (column, row) cut from ScreenBitmap (pixels
// outside the snapshot read as colour 0); empty when ScreenBitmap holds no
// image. The reference is RecogniseBoard's business: one image alone does
// not tell whether it is the first of its capture below the limit.
Bytes TileImage(const BoardAutomation& automation, int column, int row);

// Gives the non-empty cell its type id, that of the first earlier cell with
// a byte-equal image or else a new one, and stores the image in the cell.
void AssignTileType(BoardAutomation& automation, int cellNumber, Bytes image);

// Rewrites all 209 cells from ScreenBitmap, in increasing cell number.
// The empty-cell reference is chosen anew by every capture: the first cell
// image of this snapshot, in increasing cell number, that compresses below
// kEmptyCellCompressedLimit. A snapshot without such a cell (a full board)
// keeps the last reference. So a capture spoiled by something over the
// board (a two-tone cell taken for empty) spoils that capture alone.
// When ScreenBitmap does not show the whole board (no snapshot: no game
// window or a handle that is no longer a window; or one smaller than
// kBoardRight x kBoardBottom, such as a minimised window) every cell is empty
// with an empty image, whether or not a reference exists, and the reference
// is left as it is: cells cut from outside the snapshot would read black,
// all of one kind, and the run would click at cells the game does not show.
void RecogniseBoard(BoardAutomation& automation);
