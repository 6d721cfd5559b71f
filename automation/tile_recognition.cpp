#include "automation/tile_recognition.h"

#include <cstring>
#include <utility>

#include "runtime/bitmap_image.h"
#include "runtime/compression.h"

bool BytesEqual(const Bytes& a, const Bytes& b) {
  return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size()) == 0);
}

Bytes TileImage(BoardAutomation& automation, int column, int row) {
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

  // Once the reference is set it never changes, so the compression that
  // could only choose it is skipped then; the outcome is the same.
  if (automation.EmptyTileImage.empty() && CompressData(image).size() < kEmptyCellCompressedLimit) {
    automation.EmptyTileImage = image;
  }
  return image;
}

void AssignTileType(BoardAutomation& automation, int cellNumber, Bytes image) {
  BoardModel& board = automation.Board;
  BoardCell& cell = board.Cell(cellNumber);

  bool matched = false;
  for (int earlier = 1; earlier < cellNumber && !matched; ++earlier) {
    const BoardCell& other = board.Cell(earlier);
    if (BytesEqual(other.tileImage, image)) {
      cell.typeId = other.typeId;
      matched = true;
    }
  }
  if (!matched) cell.typeId = ++automation.TileTypeCount;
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
  for (int row = 1; row <= BoardModel::kRows; ++row) {
    for (int column = 1; column <= BoardModel::kColumns; ++column) {
      const int cellNumber = BoardModel::CellNumber(column, row);
      Bytes image = TileImage(automation, column, row);
      if (BytesEqual(image, automation.EmptyTileImage)) {
        BoardCell& cell = automation.Board.Cell(cellNumber);
        cell.typeId = 0;
        cell.tileImage = std::move(image);
      } else {
        AssignTileType(automation, cellNumber, std::move(image));
      }
    }
  }
}
