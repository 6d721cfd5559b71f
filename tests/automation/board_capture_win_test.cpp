#include "automation/board_capture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "automation/clearing_run.h"
#include "automation/desktop_game_window.h"
#include "automation/tile_recognition.h"
#include "automation/window_finder.h"
#include "automation/window_match.h"
#include "fake_desktop.h"
#include "test_windows.h"

namespace {

using Clock = std::chrono::steady_clock;
using Grid = std::vector<std::vector<int>>;  // [row - 1][column - 1], 0 = empty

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

struct HandleCloser {
  void operator()(HANDLE handle) const { CloseHandle(handle); }
};
using OwnedHandle = std::unique_ptr<void, HandleCloser>;

// The test game in a process of its own; closed (and if need be ended) on
// destruction, its files removed.
class GameProcess {
 public:
  GameProcess(const Grid& grid, const std::string& name) {
    boardFile_ = OwnFolder() + "\\" + name + "-board.txt";
    reportFile_ = OwnFolder() + "\\" + name + "-report.txt";
    std::remove(reportFile_.c_str());
    std::ofstream board(boardFile_, std::ios::binary);
    for (const auto& row : grid) {
      for (std::size_t c = 0; c < row.size(); ++c) board << (c ? " " : "") << row[c];
      board << "\n";
    }
    board.close();

    std::string command = "\"" + OwnFolder() + "\\..\\game\\test_game.exe\" --board \"" + boardFile_ +
                          "\" --report \"" + reportFile_ + "\"";
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION info{};
    if (CreateProcessA(nullptr, &command[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &info)) {
      process_.reset(info.hProcess);
      CloseHandle(info.hThread);
      processId_ = info.dwProcessId;
    }
  }

  ~GameProcess() {
    if (process_) {
      if (window_ != nullptr) PostMessageA(window_, WM_CLOSE, 0, 0);
      if (WaitForSingleObject(process_.get(), 10000) != WAIT_OBJECT_0) TerminateProcess(process_.get(), 1);
    }
    std::remove(boardFile_.c_str());
    std::remove(reportFile_.c_str());
  }

  bool started() const { return process_ != nullptr; }

  // Waits for the game's "ready" report, then for its window.
  HWND WaitForWindow(std::chrono::seconds limit) {
    const auto deadline = Clock::now() + limit;
    while (Clock::now() < deadline) {
      if (ReportReady()) {
        std::vector<WindowEntry> windows;
        WindowList(windows, false);
        for (const WindowEntry& entry : windows) {
          if (entry.processId == processId_ && TitleMatches(entry.title, kGameTitleFragment)) {
            return window_ = entry.windowHandle;
          }
        }
      }
      if (WaitForSingleObject(process_.get(), 0) == WAIT_OBJECT_0) return nullptr;  // it gave up
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return nullptr;
  }

 private:
  bool ReportReady() const {
    std::ifstream report(reportFile_);
    std::string first;
    return std::getline(report, first) && (first == "ready" || first == "ready\r");
  }

  std::string boardFile_;
  std::string reportFile_;
  OwnedHandle process_;
  DWORD processId_ = 0;
  HWND window_ = nullptr;
};

// A board with 30 kinds, repeats, empty cells in a diagonal pattern, and a
// tile in cell 1.
Grid TestGrid() {
  Grid grid(BoardModel::kRows, std::vector<int>(BoardModel::kColumns));
  for (int row = 1; row <= BoardModel::kRows; ++row)
    for (int column = 1; column <= BoardModel::kColumns; ++column)
      grid[row - 1][column - 1] = (column + row) % 4 == 0 ? 0 : (column * 7 + row * 3) % 30 + 1;
  return grid;
}

TEST(CaptureBoard, RecognisesAnotherProcesssGameWindow) {
  const Grid grid = TestGrid();
  GameProcess game(grid, "capture-" + std::to_string(GetCurrentProcessId()));
  ASSERT_TRUE(game.started()) << "test_game.exe next to the tests' folder";
  const HWND window = game.WaitForWindow(std::chrono::seconds(60));
  ASSERT_NE(nullptr, window) << "the game never reported ready";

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
      const int kind = grid[row - 1][column - 1];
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
