#include "tests/automation/reference_recognition.h"

#include <algorithm>
#include <numeric>
#include <utility>
#include <vector>

#include "automation/tile_recognition.h"
#include "runtime/bitmap_image.h"
#include "runtime/compression.h"

namespace reference {

Bytes TileImage(const BoardAutomation& automation, int column, int row) {
  BitmapImage tile = BitmapConstruct();
  BitmapCreate(tile, kTileWidth, kTileHeight, BitmapDepth(automation.ScreenBitmap));

  const int left = kCellPitchX * (column - 1) + kFirstCellX;
  const int top = kCellPitchY * (row - 1) + kFirstCellY;
  for (int x = 0; x < kTileWidth; ++x) {
    for (int y = 0; y < kTileHeight; ++y) {
      BitmapSetPixel(tile, x, y, BitmapGetPixel(automation.ScreenBitmap, left + x, top + y));
    }
  }
  Bytes image = BitmapData(tile);
  BitmapDestroy(tile);
  return image;
}

// The rule: cell 1 opens a new type. Any later cell takes the type of the
// lowest-numbered earlier cell whose image has the same length and the
// same bytes, or else opens a new type. Either way the cell keeps a copy
// of its image.
void AssignTileType(BoardAutomation& automation, int cellNumber, Bytes image) {
  const BoardModel& board = automation.Board;
  std::vector<int> earlierCells(static_cast<std::size_t>(cellNumber - 1));
  std::iota(earlierCells.begin(), earlierCells.end(), 1);
  const auto sameBytes = std::find_if(earlierCells.begin(), earlierCells.end(),
                                      [&](int earlier) { return board.Cell(earlier).tileImage == image; });

  std::int32_t typeId = 0;
  if (cellNumber == 1 || sameBytes == earlierCells.end()) {
    automation.TileTypeCount += 1;
    typeId = automation.TileTypeCount;
  } else {
    typeId = board.Cell(*sameBytes).typeId;
  }
  BoardCell& cell = automation.Board.Cell(cellNumber);
  cell.typeId = typeId;
  cell.tileImage = std::move(image);
}

namespace {

bool ShowsWholeBoard(const BitmapImage& snapshot) {
  return BitmapDepth(snapshot) != -1 && snapshot.Width() >= kBoardRight && snapshot.Height() >= kBoardBottom;
}

}  // namespace

void RecogniseBoard(BoardAutomation& automation) {
  if (!ShowsWholeBoard(automation.ScreenBitmap)) {
    for (int cellNumber = 1; cellNumber <= BoardModel::kCells; ++cellNumber) {
      BoardCell& cell = automation.Board.Cell(cellNumber);
      cell.typeId = 0;
      cell.tileImage.clear();
    }
    return;
  }
  // Every cell's image, by cell number (index 0 unused).
  std::vector<Bytes> images(BoardModel::kCells + 1);
  for (int row = 1; row <= BoardModel::kRows; ++row)
    for (int column = 1; column <= BoardModel::kColumns; ++column)
      images[BoardModel::CellNumber(column, row)] = reference::TileImage(automation, column, row);

  // This capture's reference first, the last capture's when none qualifies.
  for (int cellNumber = 1; cellNumber <= BoardModel::kCells; ++cellNumber) {
    if (CompressData(images[cellNumber]).size() < kEmptyCellCompressedLimit) {
      automation.EmptyTileImage = images[cellNumber];
      break;
    }
  }

  for (int cellNumber = 1; cellNumber <= BoardModel::kCells; ++cellNumber) {
    Bytes& image = images[cellNumber];
    if (image == automation.EmptyTileImage) {
      BoardCell& cell = automation.Board.Cell(cellNumber);
      cell.typeId = 0;
      cell.tileImage = std::move(image);
    } else {
      reference::AssignTileType(automation, cellNumber, std::move(image));
    }
  }
}

}  // namespace reference
