// How long a clearing run takes against the test game in another process,
// from the Home feedback to the game's last removal, and where the time
// goes. Each part is printed beside the bare cost of the same work in the
// same run (one BitBlt of the game window into a DIB; as many PostMessage
// calls to the game window as the run posts), so the figures read as
// ratios. Timings are printed, never checked: the test fails only when the
// run itself goes wrong.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <map>
#include <optional>
#include <memory>
#include <string>
#include <vector>

#include "automation/clearing_run.h"
#include "automation/desktop_game_window.h"
#include "automation/mouse_sender.h"
#include "automation/pair_finder.h"
#include "automation/window_finder.h"
#include "runtime/feedback_window.h"
#include "runtime/timer_unit.h"
#include "tests/automation/game_process.h"

namespace {

using namespace std::chrono_literals;

constexpr int kHotkeyId = 33001;
constexpr int kPairs = 104;
constexpr int kRuns = 5;

double NowMs() {
  static const double ticksPerMs = [] {
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    return static_cast<double>(frequency.QuadPart) / 1000.0;
  }();
  LARGE_INTEGER now;
  QueryPerformanceCounter(&now);
  return static_cast<double>(now.QuadPart) / ticksPerMs;
}

// The desktop as the run uses it, timing the lookup and the snapshot.
class TimedDesktop : public GameWindowAccess {
 public:
  WindowHandle FindGameWindow() override {
    const double start = NowMs();
    const WindowHandle window = desktop_.FindGameWindow();
    findMs += NowMs() - start;
    return window;
  }
  Bytes Snapshot(WindowHandle window) override {
    const double start = NowMs();
    Bytes snapshot = desktop_.Snapshot(window);
    snapshotMs += NowMs() - start;
    return snapshot;
  }
  double findMs = 0;
  double snapshotMs = 0;

 private:
  DesktopGameWindow desktop_;
};

// Posted clicks, timed.
class TimedClicks : public ClickSink {
 public:
  void LeftClick(WindowHandle window, int x, int y) override {
    const double start = NowMs();
    posted_.LeftClick(window, x, y);
    lastClickEnd = NowMs();
    postingMs += lastClickEnd - start;
    ++clicks;
  }
  double postingMs = 0;
  double lastClickEnd = 0;
  int clicks = 0;

 private:
  PostedClicks posted_;
};

// Owns a 24-bit DIB section of a window's size selected into a memory DC,
// and the window's DC: what one bare BitBlt of the window needs.
class BareCopy {
 public:
  explicit BareCopy(HWND window) : window_(window), windowDc_(GetWindowDC(window)) {
    RECT rect{};
    GetWindowRect(window, &rect);
    width_ = rect.right - rect.left;
    height_ = rect.bottom - rect.top;
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width_;
    info.bmiHeader.biHeight = height_;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    dib_ = CreateDIBSection(windowDc_, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    memoryDc_ = CreateCompatibleDC(windowDc_);
    if (memoryDc_ && dib_) previous_ = SelectObject(memoryDc_, dib_);
  }
  ~BareCopy() {
    if (previous_) SelectObject(memoryDc_, previous_);
    if (memoryDc_) DeleteDC(memoryDc_);
    if (dib_) DeleteObject(dib_);
    if (windowDc_) ReleaseDC(window_, windowDc_);
  }
  BareCopy(const BareCopy&) = delete;
  BareCopy& operator=(const BareCopy&) = delete;

  // Milliseconds of one BitBlt of the whole window into the DIB.
  double TimeOneCopy() {
    const double start = NowMs();
    const BOOL copied = BitBlt(memoryDc_, 0, 0, width_, height_, windowDc_, 0, 0, SRCCOPY);
    GdiFlush();
    const double took = NowMs() - start;
    EXPECT_TRUE(copied) << "the bare BitBlt failed";
    return took;
  }

 private:
  HWND window_;
  HDC windowDc_;
  int width_ = 0;
  int height_ = 0;
  HBITMAP dib_ = nullptr;
  HDC memoryDc_ = nullptr;
  HGDIOBJ previous_ = nullptr;
};

struct RunTimes {
  double total = 0;          // feedback sent to last removal seen
  double find = 0;
  double snapshot = 0;
  double recognition = 0;    // the rest of the feedback: loading the snapshot, recognising
  double firstTickWait = 0;  // feedback returned to first tick
  double laterTickWaits = 0; // end of one tick to the start of the next
  double pairSteps = 0;      // the ticks without their posting
  double posting = 0;
  double gameTail = 0;       // last click posted to last removal seen
  int ticks = 0;
  double bareCopy = 0;       // one BitBlt of the window into a DIB
  double barePosts = 0;      // as many PostMessage calls as the run made
  double bareCursorReads = 0;  // GetCursorPos, once per posted click
  double bareOriginReads = 0;  // ClientToScreen of the game window, once per posted click
};

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// When the game's report first showed `removals`. The report is not read
// while the game may still write it: a reader holding the file open can
// make the game's replacement of it wait, which would slow the very thing
// being timed. Its size is watched instead (every removal makes the report
// longer: a pair line of at least 8 bytes against at most 2 bytes fewer on
// the board), each size with the time it first appeared; once the size has
// held still for a while the report is read, and the time of its size is
// the answer.
std::optional<double> TimeOfRemovals(const GameProcess& game, std::size_t removals, std::chrono::milliseconds timeout) {
  constexpr double kQuietMs = 200;
  std::map<std::uint64_t, double> firstSeen;
  std::uint64_t lastSize = ~std::uint64_t{0};
  double lastChange = NowMs();
  const double deadline = lastChange + static_cast<double>(timeout.count());
  while (NowMs() < deadline) {
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (GetFileAttributesExA(game.ReportPath().c_str(), GetFileExInfoStandard, &data)) {
      const std::uint64_t size = static_cast<std::uint64_t>(data.nFileSizeHigh) << 32 | data.nFileSizeLow;
      const double now = NowMs();
      if (size != lastSize) {
        firstSeen.emplace(size, now);
        lastSize = size;
        lastChange = now;
      }
    }
    if (NowMs() - lastChange > kQuietMs) {
      const std::optional<std::string> text = ReadSharedFile(game.ReportPath());
      const std::optional<GameReport> report = text ? ParseGameReport(*text) : std::nullopt;
      const auto seen = text ? firstSeen.find(text->size()) : firstSeen.end();
      if (report && report->removed.size() >= removals && seen != firstSeen.end()) return seen->second;
      lastChange = NowMs();
    }
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&message);
  }
  return std::nullopt;
}

// The bare work against the game's window, while the game is idle before
// the run: one copy of the window, as many posts as the run makes (of a
// message that does nothing), and the cursor reads the run's clicks make.
void TimeBareWork(WindowHandle gameWindow, RunTimes& times) {
  const HWND window = ToHwnd(gameWindow);
  {
    BareCopy copy(window);
    times.bareCopy = copy.TimeOneCopy();
  }
  double start = NowMs();
  for (int i = 0; i < 6 * kPairs; ++i) PostMessageA(window, WM_NULL, 0, 0);
  times.barePosts = NowMs() - start;
  start = NowMs();
  for (int i = 0; i < 2 * kPairs; ++i) {
    POINT cursor;
    GetCursorPos(&cursor);
  }
  times.bareCursorReads = NowMs() - start;
  start = NowMs();
  for (int i = 0; i < 2 * kPairs; ++i) {
    POINT origin{0, 0};
    ClientToScreen(window, &origin);
  }
  times.bareOriginReads = NowMs() - start;
  Sleep(200);  // the game works off the posted messages before the run
}

RunTimes TimeOneRun(const std::string& prefix) {
  RunTimes times;
  // A full board whose only empty cell is cell 203: the first capture
  // tests 202 images for the empty-cell reference.
  GameProcess game("--seed 16 --kinds 30 --empty 1", prefix + "_report.txt");
  EXPECT_TRUE(game.Started()) << "test_game.exe did not start";
  const std::optional<GameReport> ready = game.WaitForReport([](const GameReport&) { return true; }, 60s);
  EXPECT_TRUE(ready.has_value()) << "no ready report from the game";
  if (!ready) return times;

  const WindowHandle gameWindow = DesktopGameWindow().FindGameWindow();
  DWORD owner = 0;
  GetWindowThreadProcessId(ToHwnd(gameWindow), &owner);
  EXPECT_EQ(game.Id(), owner) << "another window has the game's title";
  TimeBareWork(gameWindow, times);

  BoardAutomation automation;
  automation.HotkeyId = kHotkeyId;
  TimedDesktop desktop;
  TimedClicks clicks;
  std::unique_ptr<TimerUnit> stepTimer;
  double feedbackEnd = 0, lastTickEnd = 0, tickMs = 0;
  stepTimer = std::make_unique<TimerUnit>([&] {
    const double tickStart = NowMs();
    if (times.ticks++ == 0)
      times.firstTickWait = tickStart - feedbackEnd;
    else
      times.laterTickWaits += tickStart - lastTickEnd;
    OnStepTimer(automation, clicks, *stepTimer);
    lastTickEnd = NowMs();
    tickMs += lastTickEnd - tickStart;
  });
  FeedbackWindow label([&](int first, int second) {
    OnHotkeyFeedback(automation, desktop, *stepTimer, first, second);
  });

  const double feedbackStart = NowMs();
  SendMessageA(label.Handle(), kHotkeyFeedbackMessage, kHotkeyId, 0);
  feedbackEnd = NowMs();
  EXPECT_TRUE(PumpUntil([&] { return stepTimer->Period() == 0; }, 30s)) << "the run did not end";
  const std::optional<double> lastRemoval = TimeOfRemovals(game, kPairs, 30s);
  EXPECT_TRUE(lastRemoval.has_value()) << "the game did not report " << kPairs << " removals";
  EXPECT_EQ(2 * kPairs, clicks.clicks);
  if (!lastRemoval) return times;

  times.total = *lastRemoval - feedbackStart;
  times.find = desktop.findMs;
  times.snapshot = desktop.snapshotMs;
  times.recognition = (feedbackEnd - feedbackStart) - desktop.findMs - desktop.snapshotMs;
  times.posting = clicks.postingMs;
  times.pairSteps = tickMs - clicks.postingMs;
  times.gameTail = *lastRemoval - clicks.lastClickEnd;

  EXPECT_EQ(0u, game.Close()) << "the game did not close cleanly";
  DeleteFileA(game.ReportPath().c_str());
  return times;
}

void Print(const char* what, const std::vector<RunTimes>& runs, double RunTimes::*field) {
  std::vector<double> values;
  for (const RunTimes& run : runs) values.push_back(run.*field);
  std::printf("  %-44s %8.2f ms  (runs:", what, Median(values));
  for (double v : values) std::printf(" %.2f", v);
  std::printf(")\n");
}

TEST(ClearingRunTimings, From104PairBoardToLastRemoval) {
  std::vector<RunTimes> runs;
  for (int run = 0; run < kRuns; ++run) {
    runs.push_back(TimeOneRun(CurrentFolder() + "\\timing_" + std::to_string(run)));
    if (::testing::Test::HasFailure()) return;
  }
  std::printf("Clearing run, 104 pairs, empty cell 203 (seed 16); median of %d runs, each in ms:\n", kRuns);
  Print("feedback to last removal", runs, &RunTimes::total);
  Print("  find the game window", runs, &RunTimes::find);
  Print("  snapshot", runs, &RunTimes::snapshot);
  Print("    bare: one BitBlt of the window into a DIB", runs, &RunTimes::bareCopy);
  Print("  load and recognise (first capture)", runs, &RunTimes::recognition);
  Print("  wait for the first tick", runs, &RunTimes::firstTickWait);
  Print("  wait between ticks", runs, &RunTimes::laterTickWaits);
  Print("  pair steps", runs, &RunTimes::pairSteps);
  Print("  posting 208 clicks (624 messages)", runs, &RunTimes::posting);
  Print("    bare: 624 PostMessage calls", runs, &RunTimes::barePosts);
  Print("    bare: 208 cursor reads (GetCursorPos)", runs, &RunTimes::bareCursorReads);
  Print("    bare: 208 client-origin reads (ClientToScreen)", runs, &RunTimes::bareOriginReads);
  Print("  last click posted to last removal seen", runs, &RunTimes::gameTail);
  std::vector<double> ticks, snapshotRatio, postingRatio;
  for (const RunTimes& run : runs) {
    ticks.push_back(run.ticks);
    snapshotRatio.push_back(run.snapshot / run.bareCopy);
    postingRatio.push_back(run.posting / (run.barePosts + run.bareCursorReads + run.bareOriginReads));
  }
  std::printf("  ticks: %.0f\n", Median(ticks));
  std::printf("  snapshot / bare BitBlt: %.2f\n", Median(snapshotRatio));
  std::printf("  posting / its bare calls (posts, cursor and origin reads): %.2f\n", Median(postingRatio));
}

}  // namespace
