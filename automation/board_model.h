#pragma once
// The board model: 19 x 11 cells, each a tile type id and the cell's image.
// Portable: no Windows types, so recognition and the pair finder test
// natively.
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstdio>

#include "runtime/bytes.h"
#include "runtime/fatal_error.h"

// A window handle carried as a number; -1 means "no window found".
using WindowHandle = std::intptr_t;
constexpr WindowHandle kNoWindow = -1;

struct BoardCell {
  std::int32_t typeId = 0;  // 0 = empty, 1 ... TileTypeCount = tile type
  Bytes tileImage;          // the cell's image from the last capture (BMP bytes)
};

// 19 columns x 11 rows, addressed by cell number (row - 1) * 19 + column,
// 1 ... 209, which is also the cell's place in row-major order.
class BoardModel {
 public:
  static constexpr int kColumns = 19;
  static constexpr int kRows = 11;
  static constexpr int kCells = kColumns * kRows;

  static constexpr int CellNumber(int column, int row) { return (row - 1) * kColumns + column; }

  // An index outside the board is a programming error: fatal, as the run
  // time's array bounds check would be.
  BoardCell& Cell(int number) { return cells_[Checked(number)]; }
  const BoardCell& Cell(int number) const { return cells_[Checked(number)]; }
  BoardCell& At(int column, int row) { return Cell(CheckedNumber(column, row)); }
  const BoardCell& At(int column, int row) const { return Cell(CheckedNumber(column, row)); }

 private:
  static int Checked(int number) {
    if (number < 1 || number > kCells) Fatal("board cell number out of range");
    return number - 1;
  }
  static int CheckedNumber(int column, int row) {
    if (column < 1 || column > kColumns || row < 1 || row > kRows) Fatal("board position out of range");
    return CellNumber(column, row);
  }
  [[noreturn]] static void Fatal(const char* what) { FatalRuntimeError(what); }

  std::array<BoardCell, kCells> cells_{};
};
