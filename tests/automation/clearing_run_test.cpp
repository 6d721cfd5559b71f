/*
 * Tests OnHotkeyFeedback against a fake desktop that hands out a game window and a synthetic
 * snapshot of it. Each test sets HotkeyId before calling the handler, then checks two things: the
 * periods it wrote to a recording timer, and the board model it captured. Whatever identifier
 * arrives, the handler looks up the window and captures it, but it writes a period only for the
 * registered identifier. The last test also feeds an empty capture to OnStepTimer, so an empty
 * board is shown to end the run in its first tick.
 */
#include "automation/clearing_run.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "automation/pair_finder.h"
#include "fake_desktop.h"
#include "synthetic_window.h"

namespace {

constexpr int kHotkey = 33001;
constexpr WindowHandle kGame = 0x10086;
constexpr std::uint32_t kBackground = 0x00203040;

// Counts clicks without sending them, so a test can prove that no click was made.
class CountingClicks : public ClickSink {
 public:
  int clicks = 0;
  void LeftClick(WindowHandle, int, int) override { ++clicks; }
};

// Two tiles of kind 1 at columns 1 and 3 of row 1 with an empty cell between them, recognised as
// type 1, type 0, type 1 and one tile type.
Bytes BoardWithTwoTiles() { return SyntheticWindow(kBackground).Tile(1, 1, 1).Tile(3, 1, 1).Snapshot(); }

TEST(OnHotkeyFeedback, OnlyTheRegisteredIdentifierWritesThePeriod) {
  struct Case {
    const char* name;
    int initialPeriod;  // 1: a run is under way
    int first;
    std::vector<int> expectedWrites;
  };
  // A Home press writes period 1 whether idle or already running. Any other identifier, including
  // 0, leaves writes empty, so the timer is never touched.
  const Case cases[] = {
      {"Home while idle starts the run", 0, kHotkey, {1}},
      {"Home during a run writes the same period only", 1, kHotkey, {1}},
      {"another identifier while idle", 0, kHotkey + 1, {}},
      {"another identifier during a run", 1, kHotkey + 1, {}},
      {"identifier 0 with a registered hot key", 0, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto automation = std::make_unique<BoardAutomation>();
    automation->HotkeyId = kHotkey;
    FakeDesktop desktop;
    desktop.gameWindow = kGame;
    desktop.snapshots[kGame] = BoardWithTwoTiles();
    // The timer starts with the case's period, and writes collects every period the handler sets.
    RecordingTimer timer(c.initialPeriod);

    OnHotkeyFeedback(*automation, desktop, timer, c.first, 0);

    EXPECT_EQ(c.expectedWrites, timer.writes);
    // Whatever the identifier: the window is looked up and captured.
    EXPECT_EQ(1, desktop.lookups);
    EXPECT_EQ(kGame, automation->GameWindow);
    EXPECT_EQ(std::vector<WindowHandle>{kGame}, desktop.snapshotRequests);
    EXPECT_EQ(1, automation->Board.At(1, 1).typeId);
    EXPECT_EQ(0, automation->Board.At(2, 1).typeId);
    EXPECT_EQ(1, automation->Board.At(3, 1).typeId);
    EXPECT_EQ(1, automation->TileTypeCount);
  }
}

TEST(OnHotkeyFeedback, HomeDuringARunReplacesTheBoardModel) {
  auto automation = std::make_unique<BoardAutomation>();
  automation->HotkeyId = kHotkey;
  FakeDesktop desktop;
  desktop.gameWindow = kGame;
  desktop.snapshots[kGame] = BoardWithTwoTiles();
  RecordingTimer timer;

  OnHotkeyFeedback(*automation, desktop, timer, kHotkey, 0);
  // The run clears the pair in its model only; the game has not caught up
  // and still shows both tiles when Home is pressed again.
  automation->Board.At(1, 1).typeId = 0;
  automation->Board.At(3, 1).typeId = 0;
  constexpr WindowHandle kGameReopened = 0x20086;
  desktop.gameWindow = kGameReopened;
  // Kinds 2, 1, 2 are expected below as type ids 1, 2, 1. So the ids follow the new capture rather
  // than the synthetic kind numbers, and the cleared old model is fully replaced.
  desktop.snapshots[kGameReopened] = SyntheticWindow(kBackground).Tile(1, 1, 2).Tile(2, 1, 1).Tile(3, 1, 2).Snapshot();

  OnHotkeyFeedback(*automation, desktop, timer, kHotkey, 0);

  EXPECT_EQ((std::vector<int>{1, 1}), timer.writes) << "never 0 in between: that would restart the timer";
  EXPECT_EQ(kGameReopened, automation->GameWindow);
  EXPECT_EQ(1, automation->Board.At(1, 1).typeId);
  EXPECT_EQ(2, automation->Board.At(2, 1).typeId);
  EXPECT_EQ(1, automation->Board.At(3, 1).typeId);
  EXPECT_EQ(2, automation->TileTypeCount);
}

TEST(OnHotkeyFeedback, NoBoardToSeeLeavesNothingToClear) {
  // The minimised window's snapshot holds only the background at a small size, so no cell shows a
  // tile.
  constexpr WindowHandle kMinimised = 0x30086;
  struct Case {
    const char* name;
    bool earlierCapture;
    WindowHandle window;  // what the lookup finds at this Home press
    Bytes snapshot;       // and its snapshot
  };
  const Case cases[] = {
      {"first Home without a game", false, kNoWindow, {}},
      {"game gone after an earlier capture", true, kNoWindow, {}},
      {"game minimised after an earlier capture", true, kMinimised, SyntheticWindow(kBackground, 160, 28).Snapshot()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto automation = std::make_unique<BoardAutomation>();
    automation->HotkeyId = kHotkey;
    FakeDesktop desktop;
    RecordingTimer timer;
    if (c.earlierCapture) {
      desktop.gameWindow = kGame;
      desktop.snapshots[kGame] = BoardWithTwoTiles();
      OnHotkeyFeedback(*automation, desktop, timer, kHotkey, 0);
      // The earlier capture leaves an empty-tile image and a model behind. Dropping the snapshots
      // afterwards means the fake can no longer return the old board.
      ASSERT_FALSE(automation->EmptyTileImage.empty());
      desktop.snapshots.clear();
    }
    desktop.gameWindow = c.window;
    // A missing window gets no stored snapshot, so the fake has nothing to return for it.
    if (!c.snapshot.empty()) desktop.snapshots[c.window] = c.snapshot;

    OnHotkeyFeedback(*automation, desktop, timer, kHotkey, 0);

    EXPECT_EQ(c.window, automation->GameWindow);
    // The handler still requests a snapshot, even for kNoWindow.
    EXPECT_EQ(c.window, desktop.snapshotRequests.back());
    EXPECT_EQ(0, automation->TileTypeCount);
    for (int k = 1; k <= BoardModel::kCells; ++k) EXPECT_EQ(0, automation->Board.Cell(k).typeId) << "cell " << k;

    // The run's first tick finds no pair: nothing is clicked, the timer stops.
    ASSERT_EQ(1, timer.writes.back());
    CountingClicks clicks;
    OnStepTimer(*automation, clicks, timer);
    EXPECT_EQ(0, clicks.clicks);
    EXPECT_EQ(0, timer.Period());
  }
}

}  // namespace
