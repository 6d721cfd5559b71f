// Native timings of the two hot paths of a clearing run: recognising a
// captured board, and the pair steps that clear it. A run's steps all run
// inside timer ticks asked for every 1 ms, so their compute is compared
// with that period. Each path is timed beside the straightforward version
// it replaced (tests/automation/reference_*) and, for the pair steps, beside
// a plain breadth-first path search on the same greedy order, all in one
// process so the ratios come from one run.
#include <benchmark/benchmark.h>

#include "automation/pair_finder.h"
#include "automation/tile_recognition.h"
#include "runtime/bitmap_image.h"
#include "tests/automation/reference_pair_finder.h"
#include "tests/automation/reference_recognition.h"
#include "tests/game/game_grid.h"
#include "tests/game/game_rule.h"
#include "tests/game/tile_art.h"

namespace {

class NoClicks : public ClickSink {
 public:
  void LeftClick(WindowHandle, int, int) override { ++count; }
  int count = 0;
};

class PlainTimer : public TimerPeriod {
 public:
  void SetPeriod(int milliseconds) override { period_ = milliseconds < 0 ? 0 : milliseconds; }
  int Period() const override { return period_; }

 private:
  int period_ = 1;
};

int CellLeftOf(int column) { return kCellPitchX * (column - 1) + kFirstCellX; }
int CellTopOf(int row) { return kCellPitchY * (row - 1) + kFirstCellY; }

// A full board: 208 tiles of 30 kinds and one empty cell, as the test game
// lays out seed `seed`. Seed 1 has its empty cell at cell 42, seed 16 at
// cell 203.
GameGrid FullBoard(std::uint64_t seed) { return *GenerateGrid(seed, 30, 1); }

// A 24-bit snapshot of a game window the size of the test game's, showing
// the board at the capture geometry.
void PaintSnapshot(BitmapImage& snapshot, const GameGrid& grid) {
  auto bgr = [](std::uint32_t rgb) { return (rgb & 0xFF) << 16 | (rgb & 0xFF00) | (rgb >> 16 & 0xFF); };
  BitmapCreate(snapshot, 646, 625, 24);
  for (int y = 0; y < 625; ++y)
    for (int x = 0; x < 646; ++x) BitmapSetPixel(snapshot, x, y, bgr(kBoardBackground));
  for (int row = 1; row <= GameGrid::kRows; ++row)
    for (int column = 1; column <= GameGrid::kColumns; ++column) {
      const int kind = grid.Kind({column, row});
      if (kind == 0) continue;
      const TilePicture picture = TileArt(kind);
      for (int y = 0; y < kTilePictureHeight; ++y)
        for (int x = 0; x < kTilePictureWidth; ++x)
          BitmapSetPixel(snapshot, CellLeftOf(column) + x, CellTopOf(row) + y, bgr(picture[y * kTilePictureWidth + x]));
    }
}

using Recognise = void (*)(BoardAutomation&);

// Recognition of a full board, as at every Home press: each capture tests
// the images up to its first empty cell for their compressed size, which
// for seed 1 is 42 of them and for seed 16 is 203.
void RecognitionBenchmark(benchmark::State& state, Recognise recognise) {
  BoardAutomation automation;
  PaintSnapshot(automation.ScreenBitmap, FullBoard(static_cast<std::uint64_t>(state.range(0))));
  for (auto _ : state) {
    automation.TileTypeCount = 0;
    recognise(automation);
    benchmark::DoNotOptimize(automation.Board.Cell(209).typeId);
  }
  state.counters["types"] = automation.TileTypeCount;
}

void BM_RecogniseBoard(benchmark::State& state) { RecognitionBenchmark(state, RecogniseBoard); }
void BM_RecogniseBoardReference(benchmark::State& state) { RecognitionBenchmark(state, reference::RecogniseBoard); }
BENCHMARK(BM_RecogniseBoard)->Arg(1)->Arg(16)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RecogniseBoardReference)->Arg(1)->Arg(16)->Unit(benchmark::kMicrosecond);

BoardModel ModelOf(const GameGrid& grid) {
  BoardModel board;
  for (int row = 1; row <= GameGrid::kRows; ++row)
    for (int column = 1; column <= GameGrid::kColumns; ++column) board.At(column, row).typeId = grid.Kind({column, row});
  return board;
}

using Step = void (*)(BoardAutomation&, ClickSink&, TimerPeriod&);

// Every pair step from a full board up to and including the first step that
// finds no pair: the whole compute of one clearing run.
void PairStepRunBenchmark(benchmark::State& state, Step step) {
  const BoardModel start = ModelOf(FullBoard(static_cast<std::uint64_t>(state.range(0))));
  int steps = 0;
  int pairs = 0;
  for (auto _ : state) {
    BoardAutomation automation;
    automation.Board = start;
    NoClicks clicks;
    PlainTimer timer;
    steps = 0;
    while (timer.Period() != 0) {
      step(automation, clicks, timer);
      ++steps;
    }
    pairs = clicks.count / 2;
    benchmark::DoNotOptimize(automation.Board.Cell(1).typeId);
  }
  state.counters["pairs"] = pairs;
  state.counters["steps"] = steps;
}

void BM_PairStepRun(benchmark::State& state) { PairStepRunBenchmark(state, PairStep); }
void BM_PairStepRunReference(benchmark::State& state) { PairStepRunBenchmark(state, reference::PairStep); }
// Seed 1 clears all 104 pairs; seed 2 sticks after 12.
BENCHMARK(BM_PairStepRun)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PairStepRunReference)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// The same greedy order (first tile in row-major order with a joined later
// tile of its kind, its first such partner) with every pair tested by the
// test game's rule, a plain breadth-first search by segment count.
void BM_PairStepRunBreadthFirst(benchmark::State& state) {
  const GameGrid start = FullBoard(static_cast<std::uint64_t>(state.range(0)));
  int pairs = 0;
  for (auto _ : state) {
    GameGrid grid = start;
    pairs = 0;
    for (bool cleared = true; cleared;) {
      cleared = false;
      for (int a = 0; a < GameGrid::kCells && !cleared; ++a) {
        const GridPos p{a % GameGrid::kColumns + 1, a / GameGrid::kColumns + 1};
        if (grid.Empty(p)) continue;
        for (int b = a + 1; b < GameGrid::kCells; ++b) {
          const GridPos q{b % GameGrid::kColumns + 1, b / GameGrid::kColumns + 1};
          if (grid.Kind(q) != grid.Kind(p) || !TilesJoined(grid, p, q)) continue;
          grid.SetKind(p, 0);
          grid.SetKind(q, 0);
          ++pairs;
          cleared = true;
          break;
        }
      }
    }
    benchmark::DoNotOptimize(grid);
  }
  state.counters["pairs"] = pairs;
}
BENCHMARK(BM_PairStepRunBreadthFirst)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
