#pragma once
// The game's own link rule, written from the puzzle's rules alone: two
// tiles are joined when a path of at most three straight segments leads
// from one to the other through empty cells of the 19 x 11 grid. The path
// never leaves the grid. Kinds are not compared here.
#include "tests/game/game_grid.h"

bool TilesJoined(const GameGrid& grid, GridPos from, GridPos to);
