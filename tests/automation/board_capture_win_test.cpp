#include "automation/board_capture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "automation/clearing_run.h"
#include "automation/desktop_game_window.h"
#include "automation/tile_recognition.h"
#include "automation/window_finder.h"
#include "automation/window_match.h"
#include "fake_desktop.h"
#include "tests/automation/game_process.h"
#include "test_windows.h"

namespace {

// The real desktop, but the game window is one this test names: other test
// programs may run a game of their own on the same desktop.
class NamedGameWindow : public GameWindowAccess {
 public:
  explicit NamedGameWindow(WindowHandle game) : game_(game) {}
  WindowHandle FindGameWindow() override { return game_; }
  Bytes Snapshot(WindowHandle window) override { return desktop_.Snapshot(window); }

 private:
  WindowHandle game_;
  DesktopGameWindow desktop_;
};

// The test game's window: the window of the game's process whose title
// holds the game's fragment; null when it has none.
HWND WindowOfGame(const GameProcess& game) {
  std::vector<WindowEntry> windows;
  WindowList(windows, false);
  for (const WindowEntry& entry : windows) {
    if (entry.processId == game.Id() && TitleMatches(entry.title, kGameTitleFragment)) return entry.windowHandle;
  }
  return nullptr;
}

// Removes a file when the test is done with it.
class FileRemovedAtEnd {
 public:
  explicit FileRemovedAtEnd(std::string path) : path_(std::move(path)) {}
  ~FileRemovedAtEnd() { DeleteFileA(path_.c_str()); }
  FileRemovedAtEnd(const FileRemovedAtEnd&) = delete;
  FileRemovedAtEnd& operator=(const FileRemovedAtEnd&) = delete;
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

// A board with 30 kinds, repeats, empty cells in a diagonal pattern, and a
// tile in cell 1.
GameGrid TestGrid() {
  GameGrid grid;
  for (int row = 1; row <= BoardModel::kRows; ++row)
    for (int column = 1; column <= BoardModel::kColumns; ++column)
      grid.SetKind({column, row}, (column + row) % 4 == 0 ? 0 : (column * 7 + row * 3) % 30 + 1);
  return grid;
}

TEST(CaptureBoard, RecognisesAnotherProcesssGameWindow) {
  const GameGrid grid = TestGrid();
  const std::string prefix = OwnFolder() + "\\capture-" + std::to_string(GetCurrentProcessId());
  // Declared before the game, so removed after it has closed.
  const FileRemovedAtEnd boardFile(prefix + "-board.txt");
  const FileRemovedAtEnd reportFile(prefix + "-report.txt");
  std::ofstream(boardFile.Path(), std::ios::binary) << GridText(grid);
  GameProcess game("--board \"" + boardFile.Path() + "\"", reportFile.Path());
  ASSERT_TRUE(game.Started()) << "test_game.exe next to the tests' folder";
  ASSERT_TRUE(game.WaitForReport([](const GameReport&) { return true; }, std::chrono::seconds(60)))
      << "the game never reported ready";
  const HWND window = WindowOfGame(game);
  ASSERT_NE(nullptr, window) << "the game reported ready without a window";

  auto automation = std::make_unique<BoardAutomation>();
  automation->HotkeyId = 33001;
  NamedGameWindow desktop(FromHwnd(window));
  RecordingTimer timer;
  OnHotkeyFeedback(*automation, desktop, timer, 33001, 0);

  EXPECT_EQ(FromHwnd(window), automation->GameWindow);
  EXPECT_EQ(std::vector<int>{1}, timer.writes);
  RECT frame{};
  GetWindowRect(window, &frame);
  EXPECT_EQ(frame.right - frame.left, automation->ScreenBitmap.Width());
  EXPECT_EQ(frame.bottom - frame.top, automation->ScreenBitmap.Height());
  EXPECT_EQ(24, BitmapDepth(automation->ScreenBitmap));
  ASSERT_FALSE(automation->EmptyTileImage.empty());

  // Each kind maps to one id and each id to one kind; ids are handed out in
  // row-major order of the kinds' first appearance.
  std::map<int, int> idOfKind;
  std::map<int, int> kindOfId;
  int nextId = 1;
  for (int row = 1; row <= BoardModel::kRows; ++row) {
    for (int column = 1; column <= BoardModel::kColumns; ++column) {
      SCOPED_TRACE("cell " + std::to_string(column) + "," + std::to_string(row));
      const int kind = grid.Kind({column, row});
      const BoardCell& cell = automation->Board.At(column, row);
      EXPECT_EQ(2454u, cell.tileImage.size());
      if (kind == 0) {
        EXPECT_EQ(0, cell.typeId);
        EXPECT_TRUE(BytesEqual(automation->EmptyTileImage, cell.tileImage));
        continue;
      }
      if (idOfKind.count(kind) == 0) {
        EXPECT_EQ(nextId, cell.typeId) << "first appearance of kind " << kind;
        idOfKind[kind] = nextId++;
      }
      EXPECT_EQ(idOfKind[kind], cell.typeId) << "kind " << kind;
      const auto known = kindOfId.emplace(cell.typeId, kind).first;
      EXPECT_EQ(known->second, kind) << "id " << cell.typeId << " shared by two kinds";
    }
  }
  EXPECT_EQ(30, automation->TileTypeCount);

  if (HasFailure()) {
    // What the capture saw, for a look at the failure.
    const Bytes seen = BitmapData(automation->ScreenBitmap);
    std::ofstream(OwnFolder() + "\\capture-failure.bmp", std::ios::binary)
        .write(reinterpret_cast<const char*>(seen.data()), static_cast<std::streamsize>(seen.size()));
  }
}

TEST(CaptureBoard, WindowThatIsGoneLeavesEveryCellEmpty) {
  for (const bool referenceFirst : {false, true}) {
    SCOPED_TRACE(referenceFirst ? "after a capture set the reference" : "no reference yet");
    auto automation = std::make_unique<BoardAutomation>();
    DesktopGameWindow desktop;
    ScopedWindow canvas = MakeCanvasWindow(640, 620);
    ASSERT_TRUE(canvas);
    if (referenceFirst) {
      automation->GameWindow = FromHwnd(canvas.get());
      CaptureBoard(*automation, desktop);
      ASSERT_NE(-1, BitmapDepth(automation->ScreenBitmap));
      ASSERT_FALSE(automation->EmptyTileImage.empty()) << "the canvas is one colour";
      automation->Board.At(4, 4).typeId = 9;  // stale state the next capture must overwrite
    }
    const Bytes reference = automation->EmptyTileImage;
    const WindowHandle stale = FromHwnd(canvas.get());
    canvas.reset();
    ASSERT_FALSE(IsWindow(ToHwnd(stale)));

    automation->GameWindow = stale;
    CaptureBoard(*automation, desktop);

    EXPECT_EQ(-1, BitmapDepth(automation->ScreenBitmap));
    EXPECT_TRUE(BytesEqual(reference, automation->EmptyTileImage));
    EXPECT_EQ(0, automation->TileTypeCount);
    for (int k = 1; k <= BoardModel::kCells; ++k) EXPECT_EQ(0, automation->Board.Cell(k).typeId) << "cell " << k;
  }
}

TEST(DesktopGameWindow, NoWindowGivesAnEmptySnapshot) {
  DesktopGameWindow desktop;
  EXPECT_TRUE(desktop.Snapshot(kNoWindow).empty());
  EXPECT_TRUE(desktop.Snapshot(0).empty());
}

}  // namespace
