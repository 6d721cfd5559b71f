#include "tests/game/game_rule.h"

#include <array>
#include <vector>

// Breadth first by segment count: the cells reachable with one segment are
// the empty cells seen along the four rays from `from`; each further
// segment casts the four rays again from every cell reached so far. A ray
// that meets `to` joins the two tiles; a ray stops at any other tile and at
// the grid's edge.
bool TilesJoined(const GameGrid& grid, GridPos from, GridPos to) {
  if (from == to || !GameGrid::Inside(from) || !GameGrid::Inside(to)) return false;

  constexpr int kMaxSegments = 3;
  constexpr std::array<GridPos, 4> kSteps{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};

  std::array<bool, GameGrid::kCells> reached{};
  auto index = [](GridPos p) { return (p.row - 1) * GameGrid::kColumns + (p.column - 1); };

  std::vector<GridPos> frontier{from};
  for (int segment = 1; segment <= kMaxSegments && !frontier.empty(); ++segment) {
    std::vector<GridPos> next;
    for (GridPos start : frontier) {
      for (GridPos step : kSteps) {
        for (GridPos p{start.column + step.column, start.row + step.row}; GameGrid::Inside(p);
             p = {p.column + step.column, p.row + step.row}) {
          if (p == to) return true;
          if (!grid.Empty(p)) break;
          if (!reached[index(p)]) {
            reached[index(p)] = true;
            next.push_back(p);
          }
        }
      }
    }
    frontier = std::move(next);
  }
  return false;
}
