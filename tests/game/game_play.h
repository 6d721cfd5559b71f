#pragma once
// The test game's play: which cell a click lands on, the selection, and
// the removal of two equal tiles the link rule joins. Portable.
#include <optional>
#include <string>
#include <vector>

#include "tests/game/game_grid.h"

struct RemovedPair {
  GridPos first;   // the cell selected first
  GridPos second;  // the cell whose click removed the pair
};

// The cell whose click point (31 * column - 2, 34 * row + 163) is nearest
// to the client point (x, y), within 15 pixels across and 17 down; rows are
// 34 apart, so a point exactly between two rows goes to the upper one.
std::optional<GridPos> CellAtClientPoint(int x, int y);

class GamePlay {
 public:
  explicit GamePlay(const GameGrid& grid) : grid_(grid) {}

  // A left-button press at client (x, y). Returns true when it removed a
  // pair. A press off the board or on an empty cell deselects; a second
  // press on the selected cell deselects it; a press on another tile either
  // removes the pair (same kind, joined) or selects that tile instead.
  bool Press(int x, int y);

  const GameGrid& Grid() const { return grid_; }
  const std::optional<GridPos>& Selection() const { return selection_; }
  const std::vector<RemovedPair>& Removed() const { return removed_; }

  // "ready", "removed N", the 11 board lines, then one "c1 r1 c2 r2" line
  // per removed pair in order.
  std::string ReportText() const;

 private:
  GameGrid grid_;
  std::optional<GridPos> selection_;
  std::vector<RemovedPair> removed_;
};
