/*
 * Checks the pair finder's link tests, its same-type collection, a single pair step and a whole
 * timer tick on hand-made boards. Each board comes from BoardOf, so every unnamed cell is a tile
 * of a type of its own that blocks paths and never pairs. Clicks are captured by RecordingClicks,
 * and the timer is a CountingTimer that starts at period 1, so both the writes and the effective
 * changes can be checked. Link answers are also compared with the game's independently written
 * rule, TilesJoined, on the same board converted through AsGameGrid.
 */
#include "automation/pair_finder.h"

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "tests/automation/pair_finder_fixtures.h"
#include "tests/game/game_rule.h"

namespace {

// Lets cell lists be compared; the tests wrap comparisons in EXPECT_TRUE, since no printer for
// CellPos is declared here.
bool operator==(CellPos a, CellPos b) { return a.column == b.column && a.row == b.row; }

std::string Describe(CellPos p) { return "(" + std::to_string(p.column) + ", " + std::to_string(p.row) + ")"; }

// Copies every typeId cell by cell, so TilesJoined judges exactly the board the pair finder saw,
// empties (0) included.
GameGrid AsGameGrid(const BoardModel& board) {
  GameGrid grid;
  for (int row = 1; row <= BoardModel::kRows; ++row)
    for (int column = 1; column <= BoardModel::kColumns; ++column)
      grid.SetKind({column, row}, board.At(column, row).typeId);
  return grid;
}

// The click point expected for a cell: x = 31 * column - 2, y = 34 * row + 163, so (1, 1) gives
// (29, 197) and (19, 11) gives (587, 537).
Click ClickAt(WindowHandle window, CellPos cell) { return {window, 31 * cell.column - 2, 34 * cell.row + 163}; }

// One board with the pair under test, the answer each of the three link tests should give, and
// what a first PairStep on that board should clear.
struct LinkCase {
  const char* name;
  BoardModel board;
  CellPos p;
  CellPos q;
  bool straight;
  bool oneCorner;
  bool twoCorners;
  // The pair the first step of this board clears; none: the step stops the timer.
  std::optional<std::pair<CellPos, CellPos>> stepClears;
};

// The named cell pair of type 7 is the only pair on each board, so the step clears it exactly when
// some test links it. Where a one-corner path exists, LinkTwoCorners is expected to accept it too.
// The edge cases show that no path may leave the grid.
std::vector<LinkCase> LinkCases() {
  using Pair = std::pair<CellPos, CellPos>;
  return {
      {"adjacent in a row", BoardOf({{{3, 2}, 7}, {{4, 2}, 7}}), {3, 2}, {4, 2}, true, false, false,
       Pair{{3, 2}, {4, 2}}},
      {"row gap of empties", BoardOf({{{3, 2}, 7}, {{7, 2}, 7}, {{4, 2}, 0}, {{5, 2}, 0}, {{6, 2}, 0}}), {3, 2}, {7, 2},
       true, false, false, Pair{{3, 2}, {7, 2}}},
      {"row gap with a tile in it", BoardOf({{{3, 2}, 7}, {{7, 2}, 7}, {{4, 2}, 0}, {{6, 2}, 0}}), {3, 2}, {7, 2},
       false, false, false, std::nullopt},
      {"column gap of empties", BoardOf({{{5, 3}, 7}, {{5, 7}, 7}, {{5, 4}, 0}, {{5, 5}, 0}, {{5, 6}, 0}}), {5, 3},
       {5, 7}, true, false, false, Pair{{5, 3}, {5, 7}}},
      {"one corner at A", BoardOf({{{2, 2}, 7}, {{5, 4}, 7}, {{3, 2}, 0}, {{4, 2}, 0}, {{5, 2}, 0}, {{5, 3}, 0}}),
       {2, 2}, {5, 4}, false, true, true, Pair{{2, 2}, {5, 4}}},
      {"one corner at B", BoardOf({{{2, 2}, 7}, {{5, 4}, 7}, {{2, 3}, 0}, {{2, 4}, 0}, {{3, 4}, 0}, {{4, 4}, 0}}),
       {2, 2}, {5, 4}, false, true, true, Pair{{2, 2}, {5, 4}}},
      {"corner A is a tile", BoardOf({{{2, 2}, 7}, {{5, 4}, 7}, {{3, 2}, 0}, {{4, 2}, 0}, {{5, 3}, 0}}), {2, 2},
       {5, 4}, false, false, false, std::nullopt},
      {"two corners found searching right", BoardOf({{{2, 1}, 7}, {{2, 3}, 7}, {{3, 1}, 0}, {{3, 2}, 0}, {{3, 3}, 0}}),
       {2, 1}, {2, 3}, false, false, true, Pair{{2, 1}, {2, 3}}},
      {"U turn below a row", BoardOf({{{2, 2}, 7}, {{4, 2}, 7}, {{2, 3}, 0}, {{3, 3}, 0}, {{4, 3}, 0}}), {2, 2}, {4, 2},
       false, false, true, Pair{{2, 2}, {4, 2}}},
      {"two corners found searching left",
       BoardOf({{{6, 2}, 7}, {{4, 5}, 7}, {{5, 2}, 0}, {{4, 2}, 0}, {{3, 2}, 0}, {{3, 3}, 0}, {{3, 4}, 0}, {{3, 5}, 0}}),
       {6, 2}, {4, 5}, false, false, true, Pair{{6, 2}, {4, 5}}},
      {"no path round the top edge", BoardOf({{{1, 1}, 7}, {{3, 1}, 7}}), {1, 1}, {3, 1}, false, false, false,
       std::nullopt},
      {"no path round the bottom edge", BoardOf({{{1, 11}, 7}, {{3, 11}, 7}}), {1, 11}, {3, 11}, false, false, false,
       std::nullopt},
      {"no path round the right edge", BoardOf({{{19, 4}, 7}, {{19, 6}, 7}}), {19, 4}, {19, 6}, false, false, false,
       std::nullopt},
      {"edge column path inside the grid", BoardOf({{{18, 4}, 7}, {{18, 6}, 7}, {{19, 4}, 0}, {{19, 5}, 0}, {{19, 6}, 0}}),
       {18, 4}, {18, 6}, false, false, true, Pair{{18, 4}, {18, 6}}},
      {"three turns are too many",
       BoardOf({{{2, 2}, 7}, {{6, 6}, 7}, {{3, 2}, 0}, {{3, 3}, 0}, {{4, 3}, 0}, {{4, 4}, 0}, {{5, 4}, 0}, {{5, 5}, 0},
                {{5, 6}, 0}}),
       {2, 2}, {6, 6}, false, false, false, std::nullopt},
  };
}

TEST(PairFinderLinks, EdgeCaseBoards) {
  for (const LinkCase& c : LinkCases()) {
    SCOPED_TRACE(c.name);
    // Each link test is checked on its own first, so a failure names the path shape that went
    // wrong.
    EXPECT_EQ(c.straight, LinkStraight(c.board, c.p, c.q));
    EXPECT_EQ(c.oneCorner, LinkOneCorner(c.board, c.p, c.q));
    EXPECT_EQ(c.twoCorners, LinkTwoCorners(c.board, c.p, c.q));
    const bool linked = c.straight || c.oneCorner || c.twoCorners;
    EXPECT_EQ(linked, LinkTest(c.board, c.p, c.q));
    // The game's own rule, written independently, agrees.
    EXPECT_EQ(linked, TilesJoined(AsGameGrid(c.board), {c.p.column, c.p.row}, {c.q.column, c.q.row}));

    BoardAutomation automation;
    automation.Board = c.board;
    // Any handle will do here, because RecordingClicks only stores it for comparison.
    automation.GameWindow = 0x1234;
    RecordingClicks clicks;
    CountingTimer timer(1);
    PairStep(automation, clicks, timer);
    // A successful step clicks the first cell and then the second, empties both and leaves the
    // timer alone; a failed step clicks nothing and sets the period to 0, which counts as exactly
    // one effective change from 1.
    if (c.stepClears) {
      const auto [first, second] = *c.stepClears;
      EXPECT_EQ((std::vector<Click>{ClickAt(0x1234, first), ClickAt(0x1234, second)}), clicks.clicks);
      EXPECT_EQ(0, automation.Board.At(first.column, first.row).typeId);
      EXPECT_EQ(0, automation.Board.At(second.column, second.row).typeId);
      EXPECT_EQ(0, timer.writes);
    } else {
      EXPECT_TRUE(clicks.clicks.empty());
      EXPECT_EQ(0, timer.Period());
      EXPECT_EQ(1, timer.effectiveChanges);
    }
  }
}

// (3, 4) has empty neighbours, so a path out and back would exist; the corner cells test the
// grid's edges. None of these may link a cell with itself.
TEST(PairFinderLinks, ACellIsNotLinkedToItself) {
  const BoardModel board = BoardOf({{{4, 4}, 0}, {{5, 4}, 0}, {{4, 5}, 0}});
  for (const CellPos p : {CellPos{3, 4}, CellPos{1, 1}, CellPos{19, 11}}) {
    SCOPED_TRACE(Describe(p));
    EXPECT_FALSE(LinkStraight(board, p, p));
    EXPECT_FALSE(LinkTest(board, p, p));
  }
}

// CollectSameType starts after the given cell number, so the starting cell is never listed even
// when it has the type, as in case {3, 8}. Matches follow in cell order, row by row, and the
// result is true only when something was appended.
TEST(PairFinderLinks, CollectSameTypeListsLaterCellsOfTheTypeInOrder) {
  const BoardModel board = BoardOf({{{5, 1}, 7}, {{2, 3}, 7}, {{19, 11}, 7}, {{1, 1}, 7}, {{3, 1}, 8}});
  struct Case {
    int cellNumber;
    int typeId;
    std::vector<CellPos> expected;
  } const cases[] = {
      {1, 7, {{5, 1}, {2, 3}, {19, 11}}},
      {5, 7, {{2, 3}, {19, 11}}},
      {BoardModel::CellNumber(2, 3), 7, {{19, 11}}},
      {BoardModel::kCells, 7, {}},
      {1, 8, {{3, 1}}},
      {3, 8, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("cell " + std::to_string(c.cellNumber) + " type " + std::to_string(c.typeId));
    // The pre-filled entry must survive at the front, which proves the call appends rather than
    // replacing.
    std::vector<CellPos> list{{9, 9}};  // appends: what was there stays
    EXPECT_EQ(!c.expected.empty(), CollectSameType(board, c.cellNumber, c.typeId, list));
    ASSERT_EQ(c.expected.size() + 1, list.size());
    EXPECT_TRUE(list.front() == (CellPos{9, 9}));
    for (std::size_t i = 0; i < c.expected.size(); ++i) EXPECT_TRUE(list[i + 1] == c.expected[i]) << i;
  }
}

struct StepCase {
  const char* name;
  BoardModel board;
  std::vector<std::pair<CellPos, CellPos>> pairsInOrder;  // what successive steps clear
};

// Each case runs one step per expected pair and checks the growing click list after every step.
// The final step finds nothing and sets the period to 0. In the last case (10, 5) is cell 86 and
// (10, 6) is cell 105, so (10, 5) is clicked first even though it is named second.
TEST(PairStep, ClearsPairsInScanOrderWithItsTieBreaks) {
  const StepCase cases[] = {
      {"the first partner in cell order wins over a later one",
       BoardOf({{{1, 1}, 7}, {{5, 1}, 7}, {{1, 2}, 7}, {{2, 1}, 0}, {{3, 1}, 0}, {{4, 1}, 0}}),
       {{{1, 1}, {5, 1}}}},
      {"a first cell whose partner is walled in is passed over",
       BoardOf({{{1, 1}, 4}, {{19, 11}, 4}, {{2, 1}, 7}, {{3, 1}, 7}}),
       {{{2, 1}, {3, 1}}}},
      {"each step starts again at cell 1: a pair freed by a clear comes first",
       // (1, 1)-(4, 1) is blocked by (2, 1)-(3, 1) until those are cleared.
       BoardOf({{{1, 1}, 5}, {{4, 1}, 5}, {{2, 1}, 6}, {{3, 1}, 6}, {{18, 11}, 9}, {{19, 11}, 9}}),
       {{{2, 1}, {3, 1}}, {{1, 1}, {4, 1}}, {{18, 11}, {19, 11}}}},
      {"only later cells are candidates: the earlier cell is the first click",
       BoardOf({{{10, 6}, 3}, {{10, 5}, 3}}),
       {{{10, 5}, {10, 6}}}},
  };
  for (const StepCase& c : cases) {
    SCOPED_TRACE(c.name);
    BoardAutomation automation;
    automation.Board = c.board;
    automation.GameWindow = 77;
    RecordingClicks clicks;
    CountingTimer timer(1);
    std::vector<Click> expected;
    for (const auto& [first, second] : c.pairsInOrder) {
      PairStep(automation, clicks, timer);
      expected.push_back(ClickAt(77, first));
      expected.push_back(ClickAt(77, second));
      EXPECT_EQ(expected, clicks.clicks);
      EXPECT_EQ(0, automation.Board.At(first.column, first.row).typeId) << Describe(first);
      EXPECT_EQ(0, automation.Board.At(second.column, second.row).typeId) << Describe(second);
    }
    // Steps that clear a pair never write the period, so the writes counter stays at 0 until the
    // first fruitless step.
    EXPECT_EQ(0, timer.writes) << "no step with a pair touches the timer";
    PairStep(automation, clicks, timer);  // nothing left to link
    EXPECT_EQ(expected, clicks.clicks);
    EXPECT_EQ(0, timer.Period());
  }
}

// Covers the first pair, the last pair and a vertical pair, checking both axes of the click
// formula; for example, (18, 11) gives (31 * 18 - 2, 34 * 11 + 163) = (556, 537).
TEST(PairStep, ClickPointsFollowTheClickGeometry) {
  // The two corners of the board and a middle cell, each cleared with its
  // right-hand or lower neighbour.
  struct Case {
    CellPos first;
    CellPos second;
    Click firstClick;
    Click secondClick;
  } const cases[] = {
      {{1, 1}, {2, 1}, {5, 29, 197}, {5, 60, 197}},
      {{18, 11}, {19, 11}, {5, 556, 537}, {5, 587, 537}},
      {{7, 4}, {7, 5}, {5, 215, 299}, {5, 215, 333}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Describe(c.first));
    BoardAutomation automation;
    automation.Board = BoardOf({{c.first, 3}, {c.second, 3}});
    automation.GameWindow = 5;
    RecordingClicks clicks;
    CountingTimer timer(1);
    PairStep(automation, clicks, timer);
    EXPECT_EQ((std::vector<Click>{c.firstClick, c.secondClick}), clicks.clicks);
  }
}

// 99 pairs of horizontally adjacent tiles, each of its own type; the last
// column is empty. Every step clears exactly one pair.
BoardModel NinetyNineAdjacentPairs() {
  // Odd columns 1..17 pair with the column to their right, which gives 9 pairs per row and 99 over
  // 11 rows. Column 19 is never set. Each pair is adjacent and of its own type, so every step
  // clears exactly the first pair that remains.
  BoardModel board;
  int type = 0;
  for (int row = 1; row <= BoardModel::kRows; ++row)
    for (int column = 1; column + 1 <= 18; column += 2) {
      ++type;
      board.At(column, row).typeId = type;
      board.At(column + 1, row).typeId = type;
    }
  return board;
}

// Each tick runs kPairStepsPerTick steps even after the timer stops. With 99 pairs the first tick
// clears 88 and writes nothing. The second tick clears 11 and makes 77 fruitless writes of 0, of
// which only the first is an effective change.
TEST(OnStepTimer, MakesEightyEightStepsPerTickAndStopsTheTimerOnce) {
  struct Case {
    const char* name;
    BoardModel board;
    int pairsFirstTick;
    int pairsSecondTick;
  } const cases[] = {
      {"no pair at all", BoardOf({}), 0, 0},
      {"fewer pairs than steps", BoardOf({{{1, 1}, 2}, {{2, 1}, 2}, {{5, 5}, 3}, {{5, 6}, 3}}), 2, 0},
      {"more pairs than one tick clears", NinetyNineAdjacentPairs(), 88, 11},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BoardAutomation automation;
    automation.Board = c.board;
    automation.GameWindow = 9;
    RecordingClicks clicks;
    CountingTimer timer(1);

    OnStepTimer(automation, clicks, timer);
    EXPECT_EQ(2u * c.pairsFirstTick, clicks.clicks.size());
    // Fewer pairs than steps means some step in the first tick found nothing, so the run ended
    // inside that tick.
    const bool stoppedInFirstTick = c.pairsFirstTick < kPairStepsPerTick;
    // Every fruitless step writes 0; only the first of those writes matters.
    EXPECT_EQ(stoppedInFirstTick ? kPairStepsPerTick - c.pairsFirstTick : 0, timer.writes);
    EXPECT_EQ(stoppedInFirstTick ? 1 : 0, timer.effectiveChanges);
    EXPECT_EQ(stoppedInFirstTick ? 0 : 1, timer.Period());

    if (!stoppedInFirstTick) {
      OnStepTimer(automation, clicks, timer);
      EXPECT_EQ(2u * (c.pairsFirstTick + c.pairsSecondTick), clicks.clicks.size());
      EXPECT_EQ(kPairStepsPerTick - c.pairsSecondTick, timer.writes);
      EXPECT_EQ(1, timer.effectiveChanges);
      EXPECT_EQ(0, timer.Period());
    }
    // A tick after the run ended, as a timer message already queued would
    // make: nothing clicked, nothing changed.
    const std::size_t clicksBefore = clicks.clicks.size();
    const int changesBefore = timer.effectiveChanges;
    OnStepTimer(automation, clicks, timer);
    EXPECT_EQ(clicksBefore, clicks.clicks.size());
    EXPECT_EQ(changesBefore, timer.effectiveChanges);
  }
}

// The pair finder's link tests against the game's own rule, written
// separately as a search by segment count, on random boards from sparse to
// dense: every pair of tiles must get the same answer from both.
TEST(PairFinderLinks, AgreeWithTheGamesRuleOnRandomBoards) {
  // The seed is fixed, so any failure repeats with the same boards. Emptiness runs from 5% to 95%,
  // giving both dense boards, where most pairs are walled in, and open ones.
  std::mt19937 random(20261214);
  int linkedSeen = 0;
  int unlinkedSeen = 0;
  for (int emptyPercent : {5, 20, 35, 50, 65, 80, 95}) {
    for (int board = 0; board < 4; ++board) {
      BoardModel model;
      std::uniform_int_distribution<int> percent(0, 99);
      for (int number = 1; number <= BoardModel::kCells; ++number)
        model.Cell(number).typeId = percent(random) < emptyPercent ? 0 : 1;
      const GameGrid grid = AsGameGrid(model);
      for (int a = 1; a <= BoardModel::kCells; ++a) {
        if (model.Cell(a).typeId == 0) continue;
        // Only b > a is tried, because the link test is expected to be symmetric, and each
        // unordered pair of tiles is checked once.
        for (int b = a + 1; b <= BoardModel::kCells; ++b) {
          if (model.Cell(b).typeId == 0) continue;
          // Row-major cell numbers: a = 20 gives (1, 2), and a = 209 gives (19, 11).
          const CellPos p{(a - 1) % 19 + 1, (a - 1) / 19 + 1};
          const CellPos q{(b - 1) % 19 + 1, (b - 1) / 19 + 1};
          const bool linked = LinkTest(model, p, q);
          ASSERT_EQ(TilesJoined(grid, {p.column, p.row}, {q.column, q.row}), linked)
              << Describe(p) << " " << Describe(q) << " empty " << emptyPercent << "%\n"
              << GridText(grid);
          ++(linked ? linkedSeen : unlinkedSeen);
        }
      }
    }
  }
  // Both answers must have been exercised plentifully.
  EXPECT_GT(linkedSeen, 1000);
  EXPECT_GT(unlinkedSeen, 1000);
}

}  // namespace
