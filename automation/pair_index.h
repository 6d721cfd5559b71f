#pragma once
// What the pair finder keeps between its steps so that a step does not scan
// the board from scratch: the tiles of every row and column as bit masks,
// and the cells of each tile type chained in increasing cell number. It is
// derived from the board's type ids alone and checked against them at
// every step, so whoever changes the board (a new capture, a test) needs
// to tell it nothing: a board it did not see last is indexed afresh.
// Portable.
#include <array>
#include <cstdint>
#include <optional>
#include <utility>

#include "automation/board_lines.h"
#include "automation/board_model.h"

class PairIndex {
 public:
  // Keeps the index when the board's type ids are the ones it last saw,
  // rebuilds it otherwise.
  void Sync(const BoardModel& board);

  // The pair the next step clears, as cell numbers: the first cell, in
  // increasing cell number, that has a linked later tile of its type, and
  // the first such tile. None when no pair is linked.
  std::optional<std::pair<int, int>> FirstLinkedPair() const;

  // The board's cell has just been cleared (type id 0).
  void RemoveTile(int cellNumber);

 private:
  bool Matches(const BoardModel& board) const;
  void Rebuild(const BoardModel& board);
  void SetHasLater(int cellNumber, bool value);

  bool built_ = false;
  std::array<std::int32_t, BoardModel::kCells + 1> types_{};  // by cell number, as last seen
  BoardLines lines_;
  // The next and the previous cell of the same type (0: none).
  std::array<std::uint8_t, BoardModel::kCells + 1> next_{};
  std::array<std::uint8_t, BoardModel::kCells + 1> previous_{};
  // Bit k - 1: cell k has a later cell of its type. Only these cells can
  // start a pair.
  std::array<std::uint64_t, 4> hasLater_{};
};

// Whether two tiles of the board are joined by a path of at most three
// straight segments through empty cells inside the grid; the tiles are at
// different cells. The same answer as LinkTest for tiles, found from the
// masks without walking.
bool TilesLinked(const BoardLines& lines, int pColumn, int pRow, int qColumn, int qRow);
