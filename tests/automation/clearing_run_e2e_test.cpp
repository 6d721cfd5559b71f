// The clearing run against the project's test game in another process: the
// game shows a board, the run is started as the Home feedback starts it,
// the step timer's ticks post their clicks, and the game's own report must
// show exactly the pairs the pair finder clicked, removed in that order,
// leaving the board the pair finder's model predicts.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "automation/clearing_run.h"
#include "automation/desktop_game_window.h"
#include "automation/mouse_sender.h"
#include "automation/pair_finder.h"
#include "runtime/feedback_window.h"
#include "runtime/timer_unit.h"
#include "runtime/window_snapshot.h"
#include "tests/automation/game_process.h"
#include "tests/automation/pair_finder_fixtures.h"
#include "tests/game/game_rule.h"

namespace {

using namespace std::chrono_literals;

constexpr int kHotkeyId = 33001;

// Posts every click to the game and remembers it.
class PostingRecorder : public ClickSink {
 public:
  void LeftClick(WindowHandle window, int x, int y) override {
    clicks.push_back({window, x, y});
    posted_.LeftClick(window, x, y);
  }
  std::vector<Click> clicks;

 private:
  PostedClicks posted_;
};

// Click points back to cells, two clicks to a pair.
std::vector<RemovedPair> PairsOf(const std::vector<Click>& clicks) {
  std::vector<RemovedPair> pairs;
  auto cell = [](const Click& c) { return GridPos{(c.x + 2) / 31, (c.y - 163) / 34}; };
  for (std::size_t i = 0; i + 1 < clicks.size(); i += 2) pairs.push_back({cell(clicks[i]), cell(clicks[i + 1])});
  return pairs;
}

// True when the model's type ids and the game's kinds describe the same
// board: the same empty cells, and two cells share a type id exactly when
// they show the same kind.
::testing::AssertionResult SameBoard(const BoardModel& model, const GameGrid& grid) {
  std::map<int, int> kindOfType, typeOfKind;
  for (int row = 1; row <= GameGrid::kRows; ++row)
    for (int column = 1; column <= GameGrid::kColumns; ++column) {
      const int type = model.At(column, row).typeId;
      const int kind = grid.Kind({column, row});
      const std::string where = "(" + std::to_string(column) + ", " + std::to_string(row) + ")";
      if ((type == 0) != (kind == 0))
        return ::testing::AssertionFailure() << where << ": type " << type << " but kind " << kind;
      if (type == 0) continue;
      const int kindSeen = kindOfType.emplace(type, kind).first->second;
      const int typeSeen = typeOfKind.emplace(kind, type).first->second;
      if (kindSeen != kind || typeSeen != type)
        return ::testing::AssertionFailure() << where << ": type " << type << " and kind " << kind << " disagree";
    }
  return ::testing::AssertionSuccess();
}

bool AnyPairJoined(const GameGrid& grid) {
  for (int a = 0; a < GameGrid::kCells; ++a)
    for (int b = a + 1; b < GameGrid::kCells; ++b) {
      const GridPos p{a % 19 + 1, a / 19 + 1}, q{b % 19 + 1, b / 19 + 1};
      if (!grid.Empty(p) && grid.Kind(p) == grid.Kind(q) && TilesJoined(grid, p, q)) return true;
    }
  return false;
}

void SaveSnapshot(WindowHandle window, const std::string& path) {
  const Bytes bmp = SnapshotWindow(reinterpret_cast<HWND>(window));
  EXPECT_GT(bmp.size(), 54u) << path;
  EXPECT_TRUE(bmp.size() > 2 && bmp[0] == 'B' && bmp[1] == 'M') << path;
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bmp.data()), bmp.size());
}

// A hand-made board greedy play cannot finish: in the top-left corner, two
// pairs crossed so that each tile is walled in by the others and the grid's
// edge, and elsewhere pairs joined straight, with one corner and with two.
std::string StuckBoardText() {
  GameGrid grid;
  grid.SetKind({1, 1}, 1);
  grid.SetKind({2, 2}, 1);
  grid.SetKind({2, 1}, 2);
  grid.SetKind({1, 2}, 2);
  grid.SetKind({10, 5}, 3);
  grid.SetKind({14, 5}, 3);
  grid.SetKind({5, 8}, 4);
  grid.SetKind({9, 10}, 4);
  grid.SetKind({16, 2}, 5);
  grid.SetKind({16, 4}, 5);
  grid.SetKind({16, 3}, 6);
  grid.SetKind({15, 3}, 7);
  grid.SetKind({15, 9}, 7);
  grid.SetKind({12, 3}, 6);
  return GridText(grid);
}

struct EndToEndCase {
  const char* name;
  std::string arguments;  // the game's board source
  std::string boardFile;  // written first when not empty
  bool clearsFully;
};

class ClearingRunEndToEnd : public ::testing::TestWithParam<EndToEndCase> {};

TEST_P(ClearingRunEndToEnd, TheGameRemovesExactlyThePairsThePairFinderClicks) {
  const EndToEndCase& c = GetParam();
  const std::string folder = CurrentFolder();
  const std::string prefix = folder + "\\e2e_" + c.name;
  std::string arguments = c.arguments;
  if (!c.boardFile.empty()) {
    std::ofstream(prefix + "_board.txt", std::ios::binary) << c.boardFile;
    arguments = "--board \"" + prefix + "_board.txt\"";
  }

  GameProcess game(arguments, prefix + "_report.txt");
  ASSERT_TRUE(game.Started()) << "test_game.exe did not start";
  const std::optional<GameReport> start = game.WaitForReport([](const GameReport&) { return true; }, 60s);
  ASSERT_TRUE(start.has_value()) << "no ready report from the game";
  ASSERT_TRUE(start->removed.empty());

  // The run, wired as the program wires it: the label's feedback starts
  // it, the step timer's ticks run the pair finder.
  BoardAutomation automation;
  automation.HotkeyId = kHotkeyId;
  DesktopGameWindow desktop;
  PostingRecorder clicks;
  std::unique_ptr<TimerUnit> stepTimer;
  int ticks = 0;
  stepTimer = std::make_unique<TimerUnit>([&] {
    ++ticks;
    OnStepTimer(automation, clicks, *stepTimer);
  });
  FeedbackWindow label([&](int first, int second) {
    OnHotkeyFeedback(automation, desktop, *stepTimer, first, second);
  });
  SendMessageA(label.Handle(), kHotkeyFeedbackMessage, kHotkeyId, 0);

  // The handler ran inside the send: window found, board captured, timer
  // started, no tick yet.
  DWORD owner = 0;
  GetWindowThreadProcessId(reinterpret_cast<HWND>(automation.GameWindow), &owner);
  ASSERT_EQ(game.Id(), owner) << "the run found another window";
  ASSERT_TRUE(SameBoard(automation.Board, start->board)) << "the capture does not show the game's board";
  ASSERT_EQ(kStepTimerPeriodMs, stepTimer->Period());
  SaveSnapshot(automation.GameWindow, prefix + "_before.bmp");

  // What the pair finder will do, worked out on a copy of the model.
  BoardAutomation predicted;
  predicted.Board = automation.Board;
  predicted.GameWindow = automation.GameWindow;
  RecordingClicks predictedClicks;
  CountingTimer predictedTimer(kStepTimerPeriodMs);
  int predictedTicks = 0;
  for (; predictedTicks < 10 && predictedTimer.Period() != 0; ++predictedTicks)
    OnStepTimer(predicted, predictedClicks, predictedTimer);
  ASSERT_EQ(0, predictedTimer.Period());

  ASSERT_TRUE(PumpUntil([&] { return stepTimer->Period() == 0; }, 30s)) << "the run did not end";
  EXPECT_EQ(predictedClicks.clicks, clicks.clicks);
  EXPECT_EQ(predictedTicks, ticks) << "each tick makes 88 steps; the run ends in the tick that finds no pair";
  const std::vector<RemovedPair> clicked = PairsOf(clicks.clicks);

  const std::optional<GameReport> end =
      game.WaitForReport([&](const GameReport& r) { return r.removed.size() >= clicked.size(); }, 30s);
  ASSERT_TRUE(end.has_value()) << "the game did not report " << clicked.size() << " removals; last: "
                               << (game.Report() ? DescribePairs(game.Report()->removed) : "none");
  EXPECT_EQ(DescribePairs(clicked), DescribePairs(end->removed)) << "clicked (above) and removed (below) pairs differ";
  EXPECT_TRUE(SameBoard(predicted.Board, end->board)) << "the game's board is not the predicted one";
  EXPECT_FALSE(AnyPairJoined(end->board)) << "the run stopped although the game can still join a pair";
  EXPECT_EQ(c.clearsFully, end->board.TileCount() == 0) << end->board.TileCount() << " tiles left";
  if (!c.clearsFully) {
    EXPECT_FALSE(clicked.empty()) << "the run should clear some pairs before it sticks";
  }
  SaveSnapshot(automation.GameWindow, prefix + "_after.bmp");

  EXPECT_EQ(0u, game.Close()) << "the game did not close cleanly";
}

// A full board cleared over two ticks, a sparse one, a full one where the
// greedy order sticks early, and the hand-made dead end.
INSTANTIATE_TEST_SUITE_P(Boards, ClearingRunEndToEnd,
                         ::testing::Values(EndToEndCase{"full_seed1", "--seed 1 --kinds 30 --empty 1", "", true},
                                           EndToEndCase{"sparse_seed2", "--seed 2 --kinds 30 --empty 61", "", true},
                                           EndToEndCase{"full_seed2_stuck", "--seed 2 --kinds 30 --empty 1", "", false},
                                           EndToEndCase{"handmade_stuck", "", StuckBoardText(), false}),
                         [](const ::testing::TestParamInfo<EndToEndCase>& info) { return std::string(info.param.name); });

}  // namespace
