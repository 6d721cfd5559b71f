#pragma once
// The test game's board: 19 columns x 11 rows of tile kinds (0 = empty).
// Portable, so the game's logic also builds and tests natively.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

struct GridPos {
  int column = 0;  // 1 ... 19
  int row = 0;     // 1 ... 11
  bool operator==(const GridPos& other) const { return column == other.column && row == other.row; }
  bool operator!=(const GridPos& other) const { return !(*this == other); }
};

class GameGrid {
 public:
  static constexpr int kColumns = 19;
  static constexpr int kRows = 11;
  static constexpr int kCells = kColumns * kRows;

  static bool Inside(GridPos p) { return p.column >= 1 && p.column <= kColumns && p.row >= 1 && p.row <= kRows; }

  int Kind(GridPos p) const { return kinds_[Index(p)]; }
  void SetKind(GridPos p, int kind) { kinds_[Index(p)] = kind; }
  bool Empty(GridPos p) const { return Kind(p) == 0; }
  int TileCount() const;

  bool operator==(const GameGrid& other) const { return kinds_ == other.kinds_; }

 private:
  static int Index(GridPos p) { return (p.row - 1) * kColumns + (p.column - 1); }
  std::array<int, kCells> kinds_{};
};

// Board file text: 209 non-negative integers separated by white space (by
// convention 11 lines of 19). Anything else gives no grid.
std::optional<GameGrid> ParseGrid(const std::string& text);

// 11 lines of 19 integers separated by single spaces, each line ending "\n".
std::string GridText(const GameGrid& grid);

// A reproducible random board: (209 - empty) tiles rounded down to an even
// count, laid out as pairs of kinds 1, 2, ... kinds, 1, 2, ..., shuffled by
// the game's own generator seeded with `seed`. No grid when kinds < 1 or
// empty is outside 0 ... 209.
std::optional<GameGrid> GenerateGrid(std::uint64_t seed, int kinds, int empty);
