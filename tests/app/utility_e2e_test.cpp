// The finished utility end to end, as a user meets it: the test game shows
// a board, the utility starts with its tool description, and keys are
// pressed on the X server Wine runs on (xdotool). Home does nothing while
// the description is open; dismissed, the window stands at (20, 20) and
// Home clears the board exactly as the pair finder predicts; Home works
// under the open instructions box too; a click on the main window while a
// box is up leaves Enter with the box; closing and answering No ends the
// program with exit code 0 after its release routine ran once. The utility
// is the test build (tile_clearer_reporting.exe), which writes its start-up
// steps to the file TILE_CLEARER_TEST_REPORT names. Screenshots of every
// stage are saved beside this program as utility_e2e_*.png.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/main_window_texts.h"
#include "automation/clearing_run.h"
#include "automation/game_window_access.h"
#include "automation/pair_finder.h"
#include "controls/window_skin_layout.h"
#include "tests/app/host_command.h"
#include "tests/automation/game_process.h"
#include "tests/automation/pair_finder_fixtures.h"
#include "tests/game/game_play.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// How long a key press that should do nothing is given to do something.
constexpr auto kNothingHappensWithin = 1500ms;

// Where the main window stands once the tool description is dismissed.
constexpr ControlRect kMainWindowPlace{20, 20, 391, 232};

// ------------------------------------------------------------ windows

std::string WindowTitle(HWND window) {
  char title[512] = {};
  GetWindowTextA(window, title, sizeof title);
  return title;
}

std::string WindowClass(HWND window) {
  char name[128] = {};
  GetClassNameA(window, name, sizeof name);
  return name;
}

// The first visible top-level window of the process that matches.
HWND FindProcessWindow(DWORD processId, const std::function<bool(HWND)>& matches) {
  for (HWND w = GetTopWindow(nullptr); w != nullptr; w = GetWindow(w, GW_HWNDNEXT)) {
    DWORD owner = 0;
    GetWindowThreadProcessId(w, &owner);
    if (owner == processId && IsWindowVisible(w) && matches(w)) return w;
  }
  return nullptr;
}

HWND WaitForProcessWindow(DWORD processId, const std::function<bool(HWND)>& matches,
                          std::chrono::milliseconds timeout = 30s) {
  HWND found = nullptr;
  PumpUntil([&] { return (found = FindProcessWindow(processId, matches)) != nullptr; }, timeout);
  return found;
}

bool WaitUntilGone(HWND window, std::chrono::milliseconds timeout = 10s) {
  return PumpUntil([&] { return !IsWindow(window) || !IsWindowVisible(window); }, timeout);
}

auto Titled(const std::string& title) {
  return [title](HWND w) { return WindowTitle(w) == title; };
}

auto OfClass(const std::string& className) {
  return [className](HWND w) { return WindowClass(w) == className; };
}

POINT TopLeft(HWND window) {
  RECT r{};
  GetWindowRect(window, &r);
  return POINT{r.left, r.top};
}

// The first child window of the class, searched through the whole tree.
HWND FindChildOfClass(HWND parent, const std::string& className) {
  for (HWND child = GetWindow(parent, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
    if (WindowClass(child) == className) return child;
    if (HWND inner = FindChildOfClass(child, className)) return inner;
  }
  return nullptr;
}

// ------------------------------------------------- the X server's side

// The virtual desktop is the X server's only window: desktop coordinates
// are the screen's.
int PressKey(const std::string& key) { return RunHostCommand("xdotool key " + key); }

int ClickAt(POINT point) {
  return RunHostCommand("xdotool mousemove " + std::to_string(point.x) + " " + std::to_string(point.y) + " click 1");
}

void SaveScreenshot(const std::string& stage) {
  const std::string path = CurrentFolder() + "\\utility_e2e_" + stage + ".png";
  EXPECT_EQ(0, RunHostCommand("import -window root '" + UnixPath(path) + "'")) << path;
  std::printf("[ SCREEN   ] %s: %s\n", stage.c_str(), UnixPath(path).c_str());
}

// Waits until the window's part of the screen holds still (a box fades
// in after it shows): two grabs in a row alike.
bool WaitUntilStill(HWND window) {
  RECT r{};
  GetWindowRect(window, &r);
  const std::string crop = std::to_string(r.right - r.left) + "x" + std::to_string(r.bottom - r.top) + "+" +
                           std::to_string(r.left) + "+" + std::to_string(r.top);
  const std::string grab = CurrentFolder() + "\\utility_e2e_grab.bmp";
  std::optional<std::string> last;
  const Clock::time_point deadline = Clock::now() + 10s;
  do {
    if (RunHostCommand("import -window root -crop " + crop + " +repage '" + UnixPath(grab) + "'") != 0) return false;
    const std::optional<std::string> now = ReadSharedFile(grab);
    if (now && last && *now == *last) return true;
    last = now;
    PumpFor(100);
  } while (Clock::now() < deadline);
  return false;
}

// ------------------------------------------------------- the utility

// The utility's test build in its own process, reporting its steps.
class Utility {
 public:
  explicit Utility(const std::string& reportPath) : reportPath_(reportPath) {
    DeleteFileA(reportPath_.c_str());
    SetEnvironmentVariableA("TILE_CLEARER_TEST_REPORT", reportPath_.c_str());
    process_ = StartProgram(OwnFolder() + "\\tile_clearer_reporting.exe", "");
    SetEnvironmentVariableA("TILE_CLEARER_TEST_REPORT", nullptr);
  }
  ~Utility() {
    if (process_.hProcess == nullptr) return;
    if (WaitForSingleObject(process_.hProcess, 0) != WAIT_OBJECT_0) TerminateProcess(process_.hProcess, 99);
    CloseHandle(process_.hProcess);
  }
  Utility(const Utility&) = delete;
  Utility& operator=(const Utility&) = delete;

  bool Started() const { return process_.hProcess != nullptr; }
  DWORD Id() const { return process_.dwProcessId; }

  // The exit code once the process has ended, nothing before the deadline.
  std::optional<DWORD> WaitForExit(std::chrono::milliseconds timeout) const {
    if (!PumpUntil([&] { return WaitForSingleObject(process_.hProcess, 0) == WAIT_OBJECT_0; }, timeout))
      return std::nullopt;
    DWORD code = STILL_ACTIVE;
    GetExitCodeProcess(process_.hProcess, &code);
    return code;
  }

  std::vector<std::string> Steps() const {
    std::vector<std::string> steps;
    std::istringstream in(ReadSharedFile(reportPath_).value_or(""));
    for (std::string line; std::getline(in, line);) steps.push_back(line);
    return steps;
  }

 private:
  std::string reportPath_;
  PROCESS_INFORMATION process_{};
};

HWND MainWindowOf(const Utility& utility) { return WaitForProcessWindow(utility.Id(), OfClass("RuntimeForm")); }

// ----------------------------------------------------- the prediction

// The pair finder's clicks as the game's cells, two to a pair.
class CellPairs : public ClickSink {
 public:
  void LeftClick(WindowHandle, int x, int y) override {
    const std::optional<GridPos> cell = CellAtClientPoint(x, y);
    cells_.push_back(cell.value_or(GridPos{0, 0}));
  }
  std::vector<RemovedPair> Pairs() const {
    std::vector<RemovedPair> pairs;
    for (std::size_t i = 0; i + 1 < cells_.size(); i += 2) pairs.push_back({cells_[i], cells_[i + 1]});
    return pairs;
  }

 private:
  std::vector<GridPos> cells_;
};

// What a clearing run does to this board: the pair finder on a model whose
// type ids are the game's kinds (recognition only renames them).
std::vector<RemovedPair> PredictedPairs(const GameGrid& grid) {
  BoardAutomation model;
  model.GameWindow = 1;
  for (int row = 1; row <= GameGrid::kRows; ++row)
    for (int column = 1; column <= GameGrid::kColumns; ++column)
      model.Board.At(column, row).typeId = grid.Kind({column, row});
  CellPairs pairs;
  CountingTimer timer(kStepTimerPeriodMs);
  for (int tick = 0; tick < 100 && timer.Period() != 0; ++tick) OnStepTimer(model, pairs, timer);
  return pairs.Pairs();
}

// The game's first report, once its window stands where nothing of the
// utility covers its board: the utility reads the board off the screen.
std::optional<GameReport> ReadyGame(const GameProcess& game) {
  const HWND window = WaitForProcessWindow(
      game.Id(), [](HWND w) { return WindowTitle(w).find(kGameTitleFragment) != std::string::npos; });
  if (window == nullptr) return std::nullopt;
  RECT place{};
  GetWindowRect(window, &place);
  EXPECT_GE(place.top + 185, kMainWindowPlace.Bottom()) << "the main window would cover the board's first row";
  return game.WaitForReport([](const GameReport&) { return true; }, 60s);
}

// Moves a box that covers the game's board to its left: the box may stand
// partly off the desktop.
void MoveOffTheBoard(HWND box, const GameProcess& game) {
  const HWND gameWindow =
      FindProcessWindow(game.Id(), [](HWND w) { return WindowTitle(w).find(kGameTitleFragment) != std::string::npos; });
  RECT boxPlace{}, gamePlace{};
  GetWindowRect(box, &boxPlace);
  GetWindowRect(gameWindow, &gamePlace);
  const int boardLeft = gamePlace.left + 14;
  const int right = std::min<int>(boxPlace.right, boardLeft);
  SetWindowPos(box, nullptr, right - (boxPlace.right - boxPlace.left), boxPlace.top, 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// Presses Home and waits until the game has removed `expected` pairs;
// checks the removals and says how long they took from the press.
void PressHomeAndCheckTheRun(const GameProcess& game, const std::vector<RemovedPair>& expected, const char* stage) {
  ASSERT_FALSE(expected.empty());
  const Clock::time_point pressed = Clock::now();
  ASSERT_EQ(0, PressKey("Home"));
  const Clock::time_point keySent = Clock::now();
  std::optional<GameReport> report;
  Clock::time_point done{};
  const Clock::time_point deadline = pressed + 30s;
  do {
    report = game.Report();
    if (report && report->removed.size() >= expected.size()) {
      done = Clock::now();
      break;
    }
    Sleep(1);
  } while (Clock::now() < deadline);
  ASSERT_TRUE(report && report->removed.size() >= expected.size())
      << stage << ": the game removed " << (report ? report->removed.size() : 0) << " of " << expected.size()
      << " pairs; " << (report ? DescribePairs(report->removed) : "no report");
  EXPECT_EQ(DescribePairs(expected), DescribePairs(report->removed))
      << stage << ": predicted (above) and removed (below)";
  EXPECT_EQ(0, report->board.TileCount()) << stage;
  using Ms = std::chrono::duration<double, std::milli>;
  std::printf(
      "[ MEASURED ] %s: Home (xdotool started) to the game's last removal of %zu pairs: %.1f ms"
      " (xdotool itself took %.1f ms)\n",
      stage, expected.size(), Ms(done - pressed).count(), Ms(keySent - pressed).count());
  ::testing::Test::RecordProperty(std::string(stage) + "_ms", static_cast<int>(Ms(done - pressed).count()));
}

// No removal within the given time.
void ExpectNothingHappens(const GameProcess& game, const char* why) {
  PumpFor(static_cast<DWORD>(std::chrono::milliseconds(kNothingHappensWithin).count()));
  const std::optional<GameReport> report = game.Report();
  ASSERT_TRUE(report.has_value());
  EXPECT_TRUE(report->removed.empty()) << why << ": " << DescribePairs(report->removed);
}

// Whether this process could take Home itself: true while nobody holds it.
bool HomeIsFree() {
  constexpr int kProbeId = 0xB001;
  if (!RegisterHotKey(nullptr, kProbeId, 0, VK_HOME)) return false;
  UnregisterHotKey(nullptr, kProbeId);
  return true;
}

// Clicks the instructions button; the instructions box once it shows, null
// when none does.
HWND OpenInstructions(const Utility& utility, HWND mainWindow) {
  const HWND helpButton = FindChildOfClass(mainWindow, "ControlPushButton");
  EXPECT_NE(nullptr, helpButton);
  if (helpButton == nullptr) return nullptr;
  RECT button{};
  GetWindowRect(helpButton, &button);
  EXPECT_EQ(0, ClickAt(POINT{(button.left + button.right) / 2, (button.top + button.bottom) / 2}));
  return WaitForProcessWindow(utility.Id(), Titled(OperatingInstructionsTitle()));
}

// Closes the main window, answers No, and returns the exit code.
std::optional<DWORD> CloseAndAnswerNo(const Utility& utility, HWND mainWindow, bool screenshot) {
  // The window skin's close button.
  const ControlRect close = LayOutWindowSkin(kMainWindowPlace.width, kMainWindowPlace.height).close;
  EXPECT_EQ(0, ClickAt(POINT{TopLeft(mainWindow).x + close.x + close.width / 2,
                             TopLeft(mainWindow).y + close.y + close.height / 2}));
  const HWND question = WaitForProcessWindow(
      utility.Id(), [](HWND w) { return WindowClass(w) == "#32770" && WindowTitle(w) == kClosingCaption; });
  EXPECT_NE(nullptr, question) << "no closing question";
  if (question == nullptr) return std::nullopt;
  if (screenshot) {
    EXPECT_TRUE(WaitUntilStill(question));
    SaveScreenshot("closing_question");
  }
  EXPECT_EQ(0, PressKey("n"));
  return utility.WaitForExit(30s);
}

// This thread's hot key message, taken before anything else could
// dispatch it away.
bool WaitForOurHotkey(int id) {
  const Clock::time_point deadline = Clock::now() + 10s;
  MSG message{};
  do {
    if (PeekMessageA(&message, nullptr, WM_HOTKEY, WM_HOTKEY, PM_REMOVE) && static_cast<int>(message.wParam) == id)
      return true;
    Sleep(5);
  } while (Clock::now() < deadline);
  return false;
}

std::string Folder() { return CurrentFolder(); }

// -------------------------------------------------------------- tests

TEST(UtilityEndToEnd, DescriptionThenHomeClearsTheBoardThenInstructionsThenCloseWithNo) {
  GameProcess game("--seed 1 --kinds 30 --empty 1", Folder() + "\\utility_e2e_game1.txt");
  ASSERT_TRUE(game.Started());
  const std::optional<GameReport> start = ReadyGame(game);
  ASSERT_TRUE(start.has_value()) << "no ready report from the game";
  const std::vector<RemovedPair> predicted = PredictedPairs(start->board);
  ASSERT_EQ(104u, predicted.size()) << "seed 1 is a full board the pair finder clears";

  Utility utility(Folder() + "\\utility_e2e_steps.txt");
  ASSERT_TRUE(utility.Started()) << "tile_clearer_reporting.exe did not start";

  // The tool description, over the window still at (50, 50), Home not
  // taken yet.
  const HWND description = WaitForProcessWindow(utility.Id(), Titled(ToolDescriptionTitle()));
  ASSERT_NE(nullptr, description) << "no tool description box";
  const HWND mainWindow = MainWindowOf(utility);
  ASSERT_NE(nullptr, mainWindow);
  EXPECT_EQ(50, TopLeft(mainWindow).x);
  EXPECT_EQ(50, TopLeft(mainWindow).y);
  EXPECT_EQ(std::vector<std::string>({"globals", "release routine", "module"}), utility.Steps())
      << "the start-up stands in loading the main window";
  EXPECT_TRUE(HomeIsFree()) << "Home is registered before the description box was dismissed";
  EXPECT_TRUE(WaitUntilStill(description));
  SaveScreenshot("description_box");
  ASSERT_EQ(0, PressKey("Home"));
  ExpectNothingHappens(game, "Home under the description box");

  // Dismissed: the window moves, Home is the utility's.
  ASSERT_EQ(0, PressKey("Return"));
  ASSERT_TRUE(WaitUntilGone(description)) << "the description box stays";
  ASSERT_TRUE(PumpUntil([&] { return utility.Steps().size() >= 4; }, 10s));
  EXPECT_EQ("main window, hot key 33001", utility.Steps()[3]);
  EXPECT_EQ(kMainWindowPlace.x, TopLeft(mainWindow).x);
  EXPECT_EQ(kMainWindowPlace.y, TopLeft(mainWindow).y);
  EXPECT_FALSE(HomeIsFree());
  SaveScreenshot("main_window_and_board_before");

  PressHomeAndCheckTheRun(game, predicted, "first_run");
  SaveScreenshot("board_after");
  EXPECT_EQ(0u, game.Close());

  // A second board, and Home pressed under the open instructions box.
  GameProcess secondGame("--seed 2 --kinds 30 --empty 61", Folder() + "\\utility_e2e_game2.txt");
  ASSERT_TRUE(secondGame.Started());
  const std::optional<GameReport> secondStart = ReadyGame(secondGame);
  ASSERT_TRUE(secondStart.has_value());
  const HWND instructions = OpenInstructions(utility, mainWindow);
  ASSERT_NE(nullptr, instructions) << "the instructions button showed no instructions";
  EXPECT_TRUE(WaitUntilStill(instructions));
  SaveScreenshot("instructions_box");
  MoveOffTheBoard(instructions, secondGame);
  PressHomeAndCheckTheRun(secondGame, PredictedPairs(secondStart->board), "run_under_the_instructions");
  EXPECT_TRUE(IsWindowVisible(instructions)) << "the run closed the instructions box";
  ASSERT_EQ(0, PressKey("Return"));
  ASSERT_TRUE(WaitUntilGone(instructions));

  // Closing: No, the fade, the end with 0 after one release.
  const std::optional<DWORD> exitCode = CloseAndAnswerNo(utility, mainWindow, true);
  ASSERT_TRUE(exitCode.has_value()) << "the utility did not end";
  EXPECT_EQ(0u, *exitCode);
  EXPECT_EQ(std::vector<std::string>({"globals", "release routine", "module", "main window, hot key 33001", "release"}),
            utility.Steps());
  EXPECT_EQ(0u, secondGame.Close());
}

// A point of the main window's notice text that the box leaves clear.
POINT NoticeTextPointBeside(HWND mainWindow, HWND box) {
  // The notice text box stands at (15, 63) of the window, 360 x 91.
  const POINT point{TopLeft(mainWindow).x + 45, TopLeft(mainWindow).y + 90};
  RECT boxPlace{};
  GetWindowRect(box, &boxPlace);
  EXPECT_FALSE(PtInRect(&boxPlace, point)) << "the box covers the point to click";
  return point;
}

TEST(UtilityEndToEnd, AClickOnTheMainWindowLeavesEnterWithTheOpenBox) {
  Utility utility(Folder() + "\\utility_e2e_steps_click.txt");
  ASSERT_TRUE(utility.Started());

  // The tool description at start: a new user clicks the main window's
  // text first, then presses Enter.
  const HWND description = WaitForProcessWindow(utility.Id(), Titled(ToolDescriptionTitle()));
  ASSERT_NE(nullptr, description);
  const HWND mainWindow = MainWindowOf(utility);
  ASSERT_NE(nullptr, mainWindow);
  EXPECT_TRUE(WaitUntilStill(description));
  ASSERT_EQ(0, ClickAt(NoticeTextPointBeside(mainWindow, description)));
  EXPECT_TRUE(WaitUntilStill(description));
  SaveScreenshot("description_box_after_a_click_on_the_main_window");
  ASSERT_EQ(0, PressKey("Return"));
  ASSERT_TRUE(WaitUntilGone(description)) << "Enter did not reach the description box";
  ASSERT_TRUE(PumpUntil([&] { return utility.Steps().size() >= 4; }, 10s));

  // The instructions box, the same way.
  const HWND instructions = OpenInstructions(utility, mainWindow);
  ASSERT_NE(nullptr, instructions) << "the instructions button showed no instructions";
  EXPECT_TRUE(WaitUntilStill(instructions));
  ASSERT_EQ(0, ClickAt(NoticeTextPointBeside(mainWindow, instructions)));
  EXPECT_TRUE(WaitUntilStill(instructions));
  ASSERT_EQ(0, PressKey("Return"));
  ASSERT_TRUE(WaitUntilGone(instructions)) << "Enter did not reach the instructions box";

  const std::optional<DWORD> exitCode = CloseAndAnswerNo(utility, mainWindow, false);
  ASSERT_TRUE(exitCode.has_value());
  EXPECT_EQ(0u, *exitCode);
}

TEST(UtilityEndToEnd, WhenHomeIsTakenTheHotkeyIdIsZeroAndHomeDoesNothing) {
  GameProcess game("--seed 3 --kinds 30 --empty 1", Folder() + "\\utility_e2e_game3.txt");
  ASSERT_TRUE(game.Started());
  ASSERT_TRUE(ReadyGame(game).has_value());

  // This test holds Home, as another program could.
  constexpr int kOurHotkey = 0xB002;
  ASSERT_TRUE(RegisterHotKey(nullptr, kOurHotkey, 0, VK_HOME));
  Utility utility(Folder() + "\\utility_e2e_steps_refused.txt");
  ASSERT_TRUE(utility.Started());
  const HWND description = WaitForProcessWindow(utility.Id(), Titled(ToolDescriptionTitle()));
  ASSERT_NE(nullptr, description);
  EXPECT_TRUE(WaitUntilStill(description));
  ASSERT_EQ(0, PressKey("Return"));
  ASSERT_TRUE(WaitUntilGone(description));
  ASSERT_TRUE(PumpUntil([&] { return utility.Steps().size() >= 4; }, 10s));
  EXPECT_EQ("main window, hot key 0", utility.Steps()[3]);

  // Home reaches its holder, and the board stays.
  ASSERT_EQ(0, PressKey("Home"));
  EXPECT_TRUE(WaitForOurHotkey(kOurHotkey)) << "the key press did not arrive";
  ExpectNothingHappens(game, "Home held by another program");
  UnregisterHotKey(nullptr, kOurHotkey);

  const HWND mainWindow = MainWindowOf(utility);
  ASSERT_NE(nullptr, mainWindow);
  const std::optional<DWORD> exitCode = CloseAndAnswerNo(utility, mainWindow, false);
  ASSERT_TRUE(exitCode.has_value());
  EXPECT_EQ(0u, *exitCode);
  EXPECT_EQ(0u, game.Close());
}

}  // namespace
