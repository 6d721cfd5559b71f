// The pair finder against the straightforward one it replaced
// (tests/automation/reference_pair_finder.*), on thousands of random boards:
// the same clicks in the same order, the same timer writes and the same
// board after every tick, also when the board is changed between ticks as a
// new capture changes it. And the link tests themselves, pair by pair.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "automation/board_lines.h"
#include "automation/pair_finder.h"
#include "automation/pair_index.h"
#include "tests/automation/fake_desktop.h"
#include "tests/automation/pair_finder_fixtures.h"
#include "tests/automation/reference_pair_finder.h"
#include "tests/game/game_grid.h"

namespace {

using Random = std::mt19937;

int Uniform(Random& random, int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }

CellPos PositionOf(int cellNumber) {
  return {(cellNumber - 1) % BoardModel::kColumns + 1, (cellNumber - 1) / BoardModel::kColumns + 1};
}

std::string BoardText(const BoardModel& board) {
  std::string text;
  for (int row = 1; row <= BoardModel::kRows; ++row) {
    for (int column = 1; column <= BoardModel::kColumns; ++column)
      text += std::to_string(board.At(column, row).typeId) + (column < BoardModel::kColumns ? " " : "\n");
  }
  return text;
}

BoardModel FromGrid(const GameGrid& grid) {
  BoardModel board;
  for (int row = 1; row <= BoardModel::kRows; ++row)
    for (int column = 1; column <= BoardModel::kColumns; ++column)
      board.At(column, row).typeId = grid.Kind({column, row});
  return board;
}

BoardModel GameBoard(Random& random, int lowKinds, int highKinds, int lowEmpty, int highEmpty) {
  return FromGrid(*GenerateGrid(random(), Uniform(random, lowKinds, highKinds), Uniform(random, lowEmpty, highEmpty)));
}

// Type ids as a capture never hands them out (negative, huge, unpaired),
// which the pair finder must take as they come.
BoardModel OddIdsBoard(Random& random) {
  const std::int32_t ids[] = {-7, -1, 2, 3, 1000, 65537, 0x7FFFFFFF, -0x7FFFFFFF - 1};
  const int emptyPercent = Uniform(random, 0, 90);
  BoardModel board;
  for (int k = 1; k <= BoardModel::kCells; ++k)
    board.Cell(k).typeId = Uniform(random, 0, 99) < emptyPercent ? 0 : ids[Uniform(random, 0, 7)];
  return board;
}

// Every tile of a type of its own but a few pairs: most runs stick at once
// or after a pair or two.
BoardModel MostlyUniqueBoard(Random& random) {
  BoardModel board;
  for (int k = 1; k <= BoardModel::kCells; ++k) board.Cell(k).typeId = Uniform(random, 0, 9) == 0 ? 0 : 1000 + k;
  for (int pair = Uniform(random, 1, 6); pair > 0; --pair) {
    const std::int32_t type = Uniform(random, 1, 4);
    board.Cell(Uniform(random, 1, BoardModel::kCells)).typeId = type;
    board.Cell(Uniform(random, 1, BoardModel::kCells)).typeId = type;
  }
  return board;
}

struct Recipe {
  const char* name;
  std::function<BoardModel(Random&)> make;
};

std::vector<Recipe> Recipes() {
  return {
      {"full", [](Random& r) { return GameBoard(r, 20, 60, 0, 3); }},
      {"sparse", [](Random& r) { return GameBoard(r, 5, 40, 60, 190); }},
      {"few kinds", [](Random& r) { return GameBoard(r, 1, 3, 0, 40); }},
      {"many kinds", [](Random& r) { return GameBoard(r, 60, 104, 0, 20); }},
      {"mostly unique, stuck early", MostlyUniqueBoard},
      {"odd type ids", OddIdsBoard},
  };
}

// What a capture between ticks does to the model: some cells get other
// type ids (tiles back where the run cleared them, new kinds, empties).
void ChangeSomeCells(Random& random, BoardModel& a, BoardModel& b) {
  for (int n = Uniform(random, 1, 12); n > 0; --n) {
    const int k = Uniform(random, 1, BoardModel::kCells);
    const std::int32_t type = Uniform(random, 0, 2) == 0 ? 0 : Uniform(random, 1, 8);
    a.Cell(k).typeId = type;
    b.Cell(k).typeId = type;
  }
}

// One run from `start`, tick by tick, by both pair finders; true when both
// agree throughout. `tilesLeft` is what the run left on the board.
::testing::AssertionResult SameRun(const BoardModel& start, Random& random, bool changeBetweenTicks, int& tilesLeft) {
  BoardAutomation fast, slow;
  fast.Board = start;
  slow.Board = start;
  fast.GameWindow = slow.GameWindow = 0x5150;
  RecordingClicks fastClicks, slowClicks;
  RecordingTimer fastTimer(1), slowTimer(1);

  for (int tick = 1; tick <= 6; ++tick) {
    OnStepTimer(fast, fastClicks, fastTimer);
    reference::OnStepTimer(slow, slowClicks, slowTimer);
    const std::string where = "tick " + std::to_string(tick) + " from\n" + BoardText(start);
    if (fastClicks.clicks != slowClicks.clicks)
      return ::testing::AssertionFailure() << "clicks differ after " << where;
    if (fastTimer.writes != slowTimer.writes)
      return ::testing::AssertionFailure() << "timer writes differ after " << where;
    for (int k = 1; k <= BoardModel::kCells; ++k)
      if (fast.Board.Cell(k).typeId != slow.Board.Cell(k).typeId)
        return ::testing::AssertionFailure() << "cell " << k << " differs after " << where;
    if (fastTimer.Period() == 0 && !changeBetweenTicks) break;
    if (changeBetweenTicks) ChangeSomeCells(random, fast.Board, slow.Board);
  }
  tilesLeft = 0;
  for (int k = 1; k <= BoardModel::kCells; ++k) tilesLeft += fast.Board.Cell(k).typeId != 0;
  return ::testing::AssertionSuccess();
}

TEST(PairFinderAgainstReference, SameClicksTimerWritesAndBoardsOnRandomBoards) {
  Random random(20261215);
  int runs = 0, stuckWithTilesLeft = 0, clearedFully = 0;
  for (const Recipe& recipe : Recipes()) {
    SCOPED_TRACE(recipe.name);
    for (int board = 0; board < 400; ++board) {
      const BoardModel start = recipe.make(random);
      const bool changeBetweenTicks = board % 5 == 4;
      int tilesLeft = 0;
      ASSERT_TRUE(SameRun(start, random, changeBetweenTicks, tilesLeft)) << "board " << board;
      ++runs;
      if (!changeBetweenTicks) ++(tilesLeft == 0 ? clearedFully : stuckWithTilesLeft);
    }
  }
  EXPECT_EQ(2400, runs);
  // Both ends of a run must have been exercised plentifully.
  EXPECT_GT(clearedFully, 200);
  EXPECT_GT(stuckWithTilesLeft, 500);
}

// The index the pair finder keeps between steps must notice any change made
// to the board behind its back, also one that leaves the number of tiles as
// it was, and a board copied in from elsewhere.
TEST(PairFinderAgainstReference, ChangesBetweenStepsAreSeen) {
  BoardAutomation fast, slow;
  fast.Board = slow.Board = BoardOf({{{1, 1}, 5}, {{2, 1}, 5}, {{1, 2}, 6}, {{2, 2}, 6}});
  RecordingClicks fastClicks, slowClicks;
  RecordingTimer fastTimer(1), slowTimer(1);
  auto step = [&] {
    PairStep(fast, fastClicks, fastTimer);
    reference::PairStep(slow, slowClicks, slowTimer);
  };
  step();  // clears (1, 1)-(2, 1)
  // The same tile count, other types: (1, 2)-(2, 2) no longer match, a
  // pair appears at the far end.
  for (BoardModel* board : {&fast.Board, &slow.Board}) {
    board->At(2, 2).typeId = 7;
    board->At(19, 11).typeId = 6;
    board->At(19, 10).typeId = 6;
    board->At(18, 11).typeId = 0;
  }
  step();
  fast.Board = slow.Board = BoardOf({{{4, 4}, 3}, {{5, 4}, 3}});
  step();
  step();
  EXPECT_EQ(slowClicks.clicks, fastClicks.clicks);
  EXPECT_EQ(slowTimer.writes, fastTimer.writes);
  EXPECT_EQ(6u, fastClicks.clicks.size());
}

TEST(PairFinderAgainstReference, LinkTestsAgreeOnEveryPairOfRandomBoards) {
  Random random(7031);
  int linked = 0, unlinked = 0;
  for (int emptyPercent : {0, 10, 25, 40, 55, 70, 85, 97}) {
    for (int board = 0; board < 3; ++board) {
      BoardModel model;
      for (int k = 1; k <= BoardModel::kCells; ++k) model.Cell(k).typeId = Uniform(random, 0, 99) < emptyPercent ? 0 : 1;
      const BoardLines lines = BoardLines::Of(model);
      for (int a = 1; a <= BoardModel::kCells; ++a) {
        for (int b = 1; b <= BoardModel::kCells; b += Uniform(random, 1, 12)) {
          const CellPos p = PositionOf(a), q = PositionOf(b);
          SCOPED_TRACE("(" + std::to_string(p.column) + ", " + std::to_string(p.row) + ") (" +
                       std::to_string(q.column) + ", " + std::to_string(q.row) + ")\n" + BoardText(model));
          // Every cell, tiles or not, the same cell twice included.
          ASSERT_EQ(reference::LinkStraight(model, p, q), LinkStraight(model, p, q));
          ASSERT_EQ(reference::LinkOneCorner(model, p, q), LinkOneCorner(model, p, q));
          ASSERT_EQ(reference::LinkTwoCorners(model, p, q), LinkTwoCorners(model, p, q));
          const bool expected = reference::LinkTest(model, p, q);
          ASSERT_EQ(expected, LinkTest(model, p, q));
          // The masks-only test of the pair index, for two different tiles.
          if (a != b && model.Cell(a).typeId != 0 && model.Cell(b).typeId != 0) {
            ASSERT_EQ(expected, TilesLinked(lines, p.column, p.row, q.column, q.row));
            ++(expected ? linked : unlinked);
          }
        }
      }
    }
  }
  EXPECT_GT(linked, 1000);
  EXPECT_GT(unlinked, 1000);
}

TEST(PairFinderAgainstReference, CollectSameTypeAgrees) {
  Random random(99);
  for (int board = 0; board < 20; ++board) {
    BoardModel model;
    for (int k = 1; k <= BoardModel::kCells; ++k) model.Cell(k).typeId = Uniform(random, 0, 4);
    for (int k = 1; k <= BoardModel::kCells; ++k) {
      const std::int32_t type = Uniform(random, 0, 5);
      std::vector<CellPos> fast{{1, 1}}, slow{{1, 1}};
      ASSERT_EQ(reference::CollectSameType(model, k, type, slow), CollectSameType(model, k, type, fast));
      ASSERT_EQ(slow.size(), fast.size());
      for (std::size_t i = 0; i < fast.size(); ++i) {
        ASSERT_EQ(slow[i].column, fast[i].column);
        ASSERT_EQ(slow[i].row, fast[i].row);
      }
    }
  }
}

}  // namespace
