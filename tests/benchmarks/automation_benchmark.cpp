// Native timings of the two hot paths of a clearing run: recognising a
// captured board, and the pair steps that clear it. A run's steps all run
// inside timer ticks asked for every 1 ms, so their compute is compared
// with that period.
#include <benchmark/benchmark.h>

#include "automation/pair_finder.h"
#include "automation/tile_recognition.h"
#include "runtime/bitmap_image.h"
#include "tests/game/game_grid.h"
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
// lays out seed `seed`.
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

void BM_RecogniseBoard(benchmark::State& state) {
  BoardAutomation automation;
  PaintSnapshot(automation.ScreenBitmap, FullBoard(1));
  for (auto _ : state) {
    automation.TileTypeCount = 0;
    RecogniseBoard(automation);
    benchmark::DoNotOptimize(automation.Board.Cell(209).typeId);
  }
  state.counters["types"] = automation.TileTypeCount;
}
BENCHMARK(BM_RecogniseBoard)->Unit(benchmark::kMillisecond);

// Every pair step from a full board up to and including the first step that
// finds no pair: the whole compute of one clearing run.
void BM_PairStepRun(benchmark::State& state) {
  const GameGrid grid = FullBoard(static_cast<std::uint64_t>(state.range(0)));
  BoardModel start;
  for (int row = 1; row <= GameGrid::kRows; ++row)
    for (int column = 1; column <= GameGrid::kColumns; ++column) start.At(column, row).typeId = grid.Kind({column, row});

  int steps = 0;
  int pairs = 0;
  for (auto _ : state) {
    BoardAutomation automation;
    automation.Board = start;
    NoClicks clicks;
    PlainTimer timer;
    steps = 0;
    while (timer.Period() != 0) {
      PairStep(automation, clicks, timer);
      ++steps;
    }
    pairs = clicks.count / 2;
    benchmark::DoNotOptimize(automation.Board.Cell(1).typeId);
  }
  state.counters["pairs"] = pairs;
  state.counters["steps"] = steps;
}
// Seed 1 clears all 104 pairs; seed 2 sticks after a few.
BENCHMARK(BM_PairStepRun)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
