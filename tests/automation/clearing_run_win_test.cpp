#include "automation/clearing_run.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "fake_desktop.h"
#include "runtime/feedback_window.h"
#include "runtime/hotkey_service.h"
#include "runtime/timer_unit.h"
#include "synthetic_window.h"
#include "test_windows.h"
#include "tests/runtime/message_pump.h"

// The driver wired as the program wires it: a hot key whose notification
// reaches a feedback window, and a real timer unit as the step timer. The
// key is an unusual chord so that other test programs on the same desktop
// cannot hold it; the test delivers WM_HOTKEY itself.

namespace {

// Long enough for a slow first start under Wine; the waits end as soon as
// what they wait for has happened.
constexpr std::chrono::milliseconds kDeadline(10000);

TEST(ClearingRunOnDesktop, HotkeyStartsTheTimerOnceAndRecapturesOnEveryEvent) {
  auto automation = std::make_unique<BoardAutomation>();
  FakeDesktop desktop;
  constexpr WindowHandle kGame = 0x4242;
  desktop.gameWindow = kGame;
  desktop.snapshots[kGame] = SyntheticWindow(0x00404040).Tile(1, 1, 1).Tile(2, 1, 1).Snapshot();

  int ticks = 0;
  TimerUnit stepTimer([&] { ++ticks; });
  int events = 0;
  FeedbackWindow label([&](int first, int second) {
    ++events;
    OnHotkeyFeedback(*automation, desktop, stepTimer, first, second);
  });
  ScopedWindow receiver = MakeTopWindow("hot key receiver", false);
  ASSERT_TRUE(receiver);
  automation->HotkeyId =
      RegisterGlobalHotkey(receiver.get(), label.Handle(), kHotkeyCtrl | kHotkeyShift | kHotkeyAlt, VK_F10);
  ASSERT_NE(0, automation->HotkeyId) << "the chord is held elsewhere";

  // Home while idle: capture, and the timer starts.
  PostMessageA(receiver.get(), WM_HOTKEY, automation->HotkeyId, 0);
  ASSERT_TRUE(PumpUntil([&] { return events == 1; }, kDeadline));
  EXPECT_EQ(kGame, automation->GameWindow);
  EXPECT_EQ(1, automation->Board.At(2, 1).typeId);
  EXPECT_EQ(1, stepTimer.Period());
  EXPECT_EQ(1, stepTimer.StartCount());
  ASSERT_TRUE(PumpUntil([&] { return ticks >= 3; }, kDeadline));

  // Home again during the run: a fresh capture, the same schedule.
  automation->Board.At(1, 1).typeId = 0;
  automation->Board.At(2, 1).typeId = 0;
  PostMessageA(receiver.get(), WM_HOTKEY, automation->HotkeyId, 0);
  ASSERT_TRUE(PumpUntil([&] { return events == 2; }, kDeadline));
  EXPECT_EQ(1, automation->Board.At(1, 1).typeId);
  EXPECT_EQ(1, automation->Board.At(2, 1).typeId);
  EXPECT_EQ(1, stepTimer.Period());
  EXPECT_EQ(1, stepTimer.StartCount()) << "the running timer was restarted";
  const int ticksBefore = ticks;
  ASSERT_TRUE(PumpUntil([&] { return ticks > ticksBefore; }, kDeadline)) << "the timer stopped";

  // The run ends; a notification with another identifier recaptures but
  // does not start a new run.
  stepTimer.SetPeriod(0);
  automation->Board.At(1, 1).typeId = 0;
  SendMessageA(label.Handle(), kHotkeyFeedbackMessage, automation->HotkeyId + 1, 0);
  EXPECT_EQ(3, events);
  EXPECT_EQ(1, automation->Board.At(1, 1).typeId);
  EXPECT_EQ(0, stepTimer.Period());
  EXPECT_EQ(1, stepTimer.StartCount());
  EXPECT_EQ(3u, desktop.snapshotRequests.size());
}

}  // namespace
