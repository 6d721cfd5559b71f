#pragma once
// The board's tiles as bit masks, one per row and one per column, so the
// pair finder asks "is this stretch of a row empty?" with one AND instead of
// a walk cell by cell. Bit c of a row mask is column c (1 ... 19), bit r of
// a column mask is row r (1 ... 11); bit 0 and the bits past the grid stay 0.
// Portable.
#include <array>
#include <cstdint>

#include "automation/board_model.h"

using LineMask = std::uint32_t;

// The bits strictly between positions a and b of one line (none when they
// are equal or adjacent).
constexpr LineMask BitsBetween(int a, int b) {
  const int low = a < b ? a : b;
  const int high = a < b ? b : a;
  return ((LineMask{1} << high) - 1) & ~((LineMask{2} << low) - 1);
}

constexpr LineMask Bit(int position) { return LineMask{1} << position; }

// The empty cells seen from `position` along a line whose tiles are
// `tiles`, up to the first tile or the grid's edge on either side; the cell
// itself is not part of it. `last` is the line's last position (19 or 11).
inline LineMask RayMask(LineMask tiles, int position, int last) {
  const LineMask before = tiles & (Bit(position) - 1);
  const LineMask after = tiles & ~((Bit(position) << 1) - 1);
  const int stopBefore = before ? 31 - __builtin_clz(before) : 0;
  const int stopAfter = after ? __builtin_ctz(after) : last + 1;
  return BitsBetween(stopBefore, stopAfter) & ~Bit(position);
}

class BoardLines {
 public:
  static BoardLines Of(const BoardModel& board) {
    BoardLines lines;
    for (int row = 1; row <= BoardModel::kRows; ++row)
      for (int column = 1; column <= BoardModel::kColumns; ++column)
        if (board.At(column, row).typeId != 0) lines.SetTile(column, row);
    return lines;
  }

  LineMask Row(int row) const { return rows_[row]; }
  LineMask Column(int column) const { return columns_[column]; }
  bool Empty(int column, int row) const { return (rows_[row] & Bit(column)) == 0; }

  void SetTile(int column, int row) {
    rows_[row] |= Bit(column);
    columns_[column] |= Bit(row);
  }
  void ClearTile(int column, int row) {
    rows_[row] &= ~Bit(column);
    columns_[column] &= ~Bit(row);
  }

  // A walk from the start along its row (column) to the target clears when
  // it visits at least one cell and every cell after the start, up to and
  // including the target, is empty.
  bool RowWalkClears(int row, int fromColumn, int toColumn) const {
    return fromColumn != toColumn && (rows_[row] & (BitsBetween(fromColumn, toColumn) | Bit(toColumn))) == 0;
  }
  bool ColumnWalkClears(int column, int fromRow, int toRow) const {
    return fromRow != toRow && (columns_[column] & (BitsBetween(fromRow, toRow) | Bit(toRow))) == 0;
  }

  // The empty cells a cell sees along its row, and along its column.
  LineMask RowRay(int column, int row) const { return RayMask(rows_[row], column, BoardModel::kColumns); }
  LineMask ColumnRay(int column, int row) const { return RayMask(columns_[column], row, BoardModel::kRows); }

 private:
  std::array<LineMask, BoardModel::kRows + 1> rows_{};
  std::array<LineMask, BoardModel::kColumns + 1> columns_{};
};
