/*
 * Turns a client point into a board cell by finding the nearest click point on each axis, then
 * runs the selection rules. A press deselects, selects a tile, or, when a second tile of the same
 * kind is joined by TilesJoined, empties both cells and records the pair. ReportText writes out
 * the grid and that ordered list of removals.
 */
#include "tests/game/game_play.h"

#include <cstdlib>

#include "tests/game/game_rule.h"

namespace {

// The index 1 ... count of the nearest of the points first + pitch * (i - 1)
// within reach of value; the lower index wins a tie. 0 when none is in reach.
int NearestOnAxis(int value, int first, int pitch, int count, int reach) {
  // Starting bestDistance at reach + 1 means only points within reach can win. The strict
  // comparison below keeps the lower index when two points are equally close.
  int best = 0;
  int bestDistance = reach + 1;
  for (int i = 1; i <= count; ++i) {
    const int distance = std::abs(value - (first + pitch * (i - 1)));
    if (distance < bestDistance) {
      best = i;
      bestDistance = distance;
    }
  }
  return best;
}

}  // namespace

std::optional<GridPos> CellAtClientPoint(int x, int y) {
  // Column 1's click point is x = 29, then one every 31 pixels. For x = 45 the distance to 29 is
  // 16, past the reach of 15, and the distance to 60 is 15, so the point lands in column 2.
  const int column = NearestOnAxis(x, 31 * 1 - 2, 31, GameGrid::kColumns, 15);
  // Row 1's click point is y = 197 and row 2's is 231. A point at y = 214 is 17 from both, and the
  // tie goes to row 1.
  const int row = NearestOnAxis(y, 34 * 1 + 163, 34, GameGrid::kRows, 17);
  if (column == 0 || row == 0) return std::nullopt;
  return GridPos{column, row};
}

bool GamePlay::Press(int x, int y) {
  const std::optional<GridPos> cell = CellAtClientPoint(x, y);
  if (!cell || grid_.Empty(*cell) || selection_ == cell) {
    selection_.reset();
    return false;
  }
  // TilesJoined never compares kinds, so the equal-kind test has to be made here before a pair is
  // removed.
  if (selection_ && grid_.Kind(*selection_) == grid_.Kind(*cell) && TilesJoined(grid_, *selection_, *cell)) {
    removed_.push_back({*selection_, *cell});
    grid_.SetKind(*selection_, 0);
    grid_.SetKind(*cell, 0);
    selection_.reset();
    return true;
  }
  selection_ = cell;
  return false;
}

std::string GamePlay::ReportText() const {
  std::string text = "ready\nremoved " + std::to_string(removed_.size()) + "\n" + GridText(grid_);
  for (const RemovedPair& pair : removed_) {
    text += std::to_string(pair.first.column) + ' ' + std::to_string(pair.first.row) + ' ' +
            std::to_string(pair.second.column) + ' ' + std::to_string(pair.second.row) + '\n';
  }
  return text;
}
