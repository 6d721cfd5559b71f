/*
 * Counts tiles, converts boards to and from text, and builds seeded random boards. GenerateGrid
 * lays out kind pairs, pads them with empty cells, shuffles them with the local SplitMix64 and
 * fills cells row by row, so equal arguments give equal boards. ParseGrid and GridText share that
 * row-major order, so GridText output parses back to an equal grid.
 */
#include "tests/game/game_grid.h"

#include <sstream>
#include <utility>
#include <vector>

namespace {

// SplitMix64: tiny, well mixed and identical on every platform, so a seed
// gives the same board natively and under Wine (unlike rand()).
class SplitMix64 {
 public:
  explicit SplitMix64(std::uint64_t seed) : state_(seed) {}
  std::uint64_t Next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // 0 ... bound - 1; the modulo bias is irrelevant for bounds this small.
  std::size_t Below(std::size_t bound) { return static_cast<std::size_t>(Next() % bound); }

 private:
  std::uint64_t state_;
};

}  // namespace

int GameGrid::TileCount() const {
  int count = 0;
  for (int kind : kinds_) count += kind != 0;
  return count;
}

std::optional<GameGrid> ParseGrid(const std::string& text) {
  std::istringstream in(text);
  GameGrid grid;
  for (int row = 1; row <= GameGrid::kRows; ++row) {
    for (int column = 1; column <= GameGrid::kColumns; ++column) {
      long long kind = -1;
      // Each of the 209 values must read as an integer from 0 to 1000000; a short, negative or
      // non-numeric input returns no grid at once.
      if (!(in >> kind) || kind < 0 || kind > 1000000) return std::nullopt;
      grid.SetKind({column, row}, static_cast<int>(kind));
    }
  }
  std::string rest;
  if (in >> rest) return std::nullopt;  // more than 209 values, or junk
  return grid;
}

std::string GridText(const GameGrid& grid) {
  std::string text;
  for (int row = 1; row <= GameGrid::kRows; ++row) {
    for (int column = 1; column <= GameGrid::kColumns; ++column) {
      if (column > 1) text += ' ';
      text += std::to_string(grid.Kind({column, row}));
    }
    text += '\n';
  }
  return text;
}

std::optional<GameGrid> GenerateGrid(std::uint64_t seed, int kinds, int empty) {
  if (kinds < 1 || empty < 0 || empty > GameGrid::kCells) return std::nullopt;
  // An odd tile count loses one tile: empty 0 gives 104 pairs, the same 208 tiles as empty 1.
  const int pairs = (GameGrid::kCells - empty) / 2;
  std::vector<int> cells;
  cells.reserve(GameGrid::kCells);
  for (int pair = 0; pair < pairs; ++pair) {
    // Kinds cycle over the pairs: with kinds 5, pairs 0 to 4 get kinds 1 to 5 and pair 5 gets kind
    // 1 again.
    const int kind = pair % kinds + 1;
    cells.push_back(kind);
    cells.push_back(kind);
  }
  cells.resize(GameGrid::kCells, 0);

  SplitMix64 random(seed);
  // Fisher-Yates shuffle from the back; Below(i + 1) lets position i stay where it is.
  for (std::size_t i = cells.size() - 1; i > 0; --i) std::swap(cells[i], cells[random.Below(i + 1)]);

  GameGrid grid;
  std::size_t next = 0;
  for (int row = 1; row <= GameGrid::kRows; ++row)
    for (int column = 1; column <= GameGrid::kColumns; ++column) grid.SetKind({column, row}, cells[next++]);
  return grid;
}
