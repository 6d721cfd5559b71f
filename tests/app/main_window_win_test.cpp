// The program's main window in this process: its form loaded with the
// handlers bound, after the skinned window module's start-up as in the
// program. A timer of this thread, which the skinned message box's own
// loop keeps running, looks at what stands while a box is up and then
// closes the box.
#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/main_window.h"
#include "app/main_window_texts.h"
#include "controls/controls.h"
#include "runtime/feedback_window.h"
#include "runtime/hotkey_service.h"
#include "skin/host/ui_host.h"
#include "skin/module/module_startup.h"
#include "skin/platform/window_helpers.h"
#include "tests/runtime/message_pump.h"

namespace {

// Once for the whole program, before its first window, as ProgramEntry does.
class SkinModuleStarted : public ::testing::Environment {
 public:
  void SetUp() override { UIModuleInit(); }
};
const auto* const kSkinModuleStarted = ::testing::AddGlobalTestEnvironment(new SkinModuleStarted);

// Closes every box titled `title` that comes up while it lives, after
// handing it to `inspect`; counts them.
class BoxCloser {
 public:
  BoxCloser(std::string title, std::function<void(HWND box)> inspect)
      : title_(std::move(title)), inspect_(std::move(inspect)) {
    current_ = this;
    timer_ = SetTimer(nullptr, 0, 50, &BoxCloser::OnTimer);
  }
  ~BoxCloser() {
    KillTimer(nullptr, timer_);
    current_ = nullptr;
  }
  BoxCloser(const BoxCloser&) = delete;
  BoxCloser& operator=(const BoxCloser&) = delete;

  int Closed() const { return closed_; }

 private:
  static void CALLBACK OnTimer(HWND, UINT, UINT_PTR, DWORD) {
    if (current_ != nullptr) current_->CloseBoxes();
  }

  void CloseBoxes() {
    for (HWND w = GetTopWindow(nullptr); w != nullptr; w = GetWindow(w, GW_HWNDNEXT)) {
      DWORD owner = 0;
      GetWindowThreadProcessId(w, &owner);
      char text[256] = {};
      GetWindowTextA(w, text, sizeof text);
      if (owner != GetCurrentProcessId() || !IsWindowVisible(w) || title_ != text || w == closing_) continue;
      closing_ = w;
      if (inspect_) inspect_(w);
      ++closed_;
      PostMessageA(w, WM_CLOSE, 0, 0);
    }
  }

  static BoxCloser* current_;
  std::string title_;
  std::function<void(HWND)> inspect_;
  UINT_PTR timer_ = 0;
  HWND closing_ = nullptr;
  int closed_ = 0;
};

BoxCloser* BoxCloser::current_ = nullptr;

POINT TopLeft(HWND window) {
  RECT r{};
  GetWindowRect(window, &r);
  return POINT{r.left, r.top};
}

void Click(HWND control) {
  RECT r{};
  GetClientRect(control, &r);
  const LPARAM centre = MAKELPARAM(r.right / 2, r.bottom / 2);
  SendMessageA(control, WM_LBUTTONDOWN, MK_LBUTTON, centre);
  SendMessageA(control, WM_LBUTTONUP, 0, centre);
}

bool PumpUntilClosed(const BoxCloser& closer, int count) {
  return PumpUntil([&] { return closer.Closed() >= count; }, 10000);
}

TEST(MainWindow, TheDescriptionIsShownBeforeTheWindowMovesAndHomeIsRegistered) {
  BoardAutomation automation;
  MainWindow window(automation);
  POINT placeUnderTheBox{};
  int hotkeyUnderTheBox = -1;
  HWND owner = nullptr;
  BoxCloser closer(ToolDescriptionTitle(), [&](HWND box) {
    placeUnderTheBox = TopLeft(reinterpret_cast<HWND>(window.MainWindowHandle()));
    hotkeyUnderTheBox = automation.HotkeyId;
    owner = GetWindow(box, GW_OWNER);
  });
  ASSERT_TRUE(window.Load());
  // Loading returns once the box has been dismissed.
  EXPECT_EQ(1, closer.Closed());
  EXPECT_EQ(50, placeUnderTheBox.x);
  EXPECT_EQ(50, placeUnderTheBox.y);
  EXPECT_EQ(0, hotkeyUnderTheBox);
  EXPECT_EQ(reinterpret_cast<HWND>(window.MainWindowHandle()), owner);
  const POINT place = TopLeft(reinterpret_cast<HWND>(window.MainWindowHandle()));
  EXPECT_EQ(20, place.x);
  EXPECT_EQ(20, place.y);
  EXPECT_GE(automation.HotkeyId, kFirstHotkeyId);  // 33001 for the program's first

  // The label's feedback starts a run for the registered key, and the step
  // timer's ticks run the pair finder: here without a game window, so the
  // board is empty and the first tick ends the run.
  const TimerUnit* stepTimer = window.LoadedForm().Timer(kStepTimer);
  SendMessageA(window.LoadedForm().UnitHandle(kHotkeyLabel), kHotkeyFeedbackMessage, automation.HotkeyId, 0);
  EXPECT_EQ(kNoWindow, automation.GameWindow);
  EXPECT_EQ(1, stepTimer->Period());
  EXPECT_TRUE(PumpUntil([&] { return stepTimer->Period() == 0; }, 5000)) << "no tick ended the run";

  // The instructions button shows the instructions, once per click.
  BoxCloser instructions(OperatingInstructionsTitle(), nullptr);
  Click(window.LoadedForm().UnitHandle(kHelpButton));
  EXPECT_TRUE(PumpUntilClosed(instructions, 1));
  Click(window.LoadedForm().UnitHandle(kHelpButton));
  EXPECT_TRUE(PumpUntilClosed(instructions, 2));
}

TEST(MainWindow, TheMusicBoxSilencesTheMusicForGoodWhicheverWayItIsTicked) {
  BoardAutomation automation;
  MainWindow window(automation);
  BoxCloser closer(ToolDescriptionTitle(), nullptr);
  ASSERT_TRUE(window.Load());
  const Form& form = window.LoadedForm();
  ASSERT_NE(nullptr, form.Music());
  EXPECT_EQ(0, form.Music()->Mode());  // looping from the window's creation
  const int startsBefore = form.Music()->Starts();

  CheckBox* box = form.Box(kMusicOffBox);
  ASSERT_NE(nullptr, box);
  Click(box->Handle());
  EXPECT_TRUE(box->Checked());
  EXPECT_EQ(2, form.MusicMode());
  EXPECT_EQ(2, form.Music()->Mode());
  Click(box->Handle());
  EXPECT_FALSE(box->Checked());
  EXPECT_EQ(2, form.Music()->Mode()) << "clearing the box turns nothing back on";
  // A silent mode starts no playback.
  EXPECT_EQ(startsBefore, form.Music()->Starts());
  EXPECT_EQ(MusicState::Silent, form.Music()->State());
  EXPECT_FALSE(form.Music()->ThreadRunning());
}

// The operating instructions are the tallest box of the program. Its
// frosted background must reach every row between its frame lines: a row
// left out shows the bare skin colour, (0, 112, 210) at the box's alpha, as
// a line across the box (it did at row 103, through the instructions'
// fourth line).
TEST(MainWindow, TheInstructionsBoxIsFrostedOnEveryRow) {
  // An earlier test's main window, destroyed, left the quit its loop would
  // end on; the instructions box's own loop must not take it for its end.
  MSG leftOver;
  while (PeekMessageA(&leftOver, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
  }
  BoardAutomation automation;
  MainWindow window(automation);
  BoxCloser description(ToolDescriptionTitle(), nullptr);
  ASSERT_TRUE(window.Load());

  RECT place{};
  std::vector<int> bareRows;
  BoxCloser instructions(OperatingInstructionsTitle(), [&](HWND box) {
    GetWindowRect(box, &place);
    const UIHost* host = HostOfWindow(box);
    if (host == nullptr) return;
    GdiFlush();
    const int width = place.right - place.left;
    const int height = place.bottom - place.top;
    for (int y = 8; y < height - 8; ++y) {
      // The skin alone is green 112 (premultiplied); the strip's faintest
      // row over it makes 145.
      if (((host->surfaces().cache().Pixel(width / 2, y) >> 8) & 0xFF) < 128) bareRows.push_back(y);
    }
  });
  Click(window.LoadedForm().UnitHandle(kHelpButton));
  ASSERT_TRUE(PumpUntilClosed(instructions, 1));
  EXPECT_GT(place.bottom - place.top, 300) << "the instructions' box is the tall one";
  EXPECT_EQ(std::vector<int>{}, bareRows) << "rows of bare skin in a box " << place.right - place.left << " x "
                                          << place.bottom - place.top;
}

}  // namespace
