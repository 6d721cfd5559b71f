#include "runtime/timer_unit.h"

#include <gtest/gtest.h>

#include "tests/runtime/message_pump.h"

namespace {

constexpr DWORD kDeadlineMs = 5000;
// How long a stopped timer is watched for stray ticks; at a 1 ms period a
// live timer ticks many times in this span.
constexpr DWORD kQuietSpanMs = 150;

TEST(TimerUnit, WritesApplyTheRulesToTheSystemTimer) {
  struct Step { int write, period, starts; };
  const Step steps[] = {
      {-5, 0, 0},   // negative is 0: still stopped
      {10, 10, 1},  // starts
      {10, 10, 1},  // same period: not restarted
      {20, 20, 2},  // other period: stopped and started again
      {-1, 0, 2},   // stops
      {0, 0, 2},    // same (0) again: nothing
      {5, 5, 3},
  };
  TimerUnit timer([] {});
  EXPECT_EQ(0, timer.Period());
  for (const Step& s : steps) {
    SCOPED_TRACE(s.write);
    timer.SetPeriod(s.write);
    EXPECT_EQ(s.period, timer.Period());
    EXPECT_EQ(s.starts, timer.StartCount());
  }
}

// A start that gets no system timer (here the unit's window is destroyed
// from outside, as when it could not be made) leaves the period at 0: were
// it kept, every later start would count as the same period and no run
// could ever start again.
TEST(TimerUnit, StartWithoutASystemTimerLeavesThePeriodAtZero) {
  int ticks = 0;
  TimerUnit timer([&] { ++ticks; });
  timer.SetPeriod(1);
  ASSERT_EQ(1, timer.StartCount());

  const HWND window = FindWindowExA(HWND_MESSAGE, nullptr, "RuntimeTimerUnit", nullptr);
  ASSERT_NE(nullptr, window);
  ASSERT_EQ(nullptr, FindWindowExA(HWND_MESSAGE, window, "RuntimeTimerUnit", nullptr)) << "another timer unit lives";
  ASSERT_TRUE(DestroyWindow(window));

  for (const int write : {5, 5, 1}) {
    SCOPED_TRACE(write);
    timer.SetPeriod(write);
    EXPECT_EQ(0, timer.Period());
    EXPECT_EQ(1, timer.StartCount());
  }
  PumpFor(kQuietSpanMs);
  EXPECT_EQ(0, ticks);
}

TEST(TimerUnit, TicksRunTheHandlerAndTheSamePeriodKeepsThemGoing) {
  int ticks = 0;
  TimerUnit timer([&] { ++ticks; });
  timer.SetPeriod(1);
  ASSERT_TRUE(PumpUntil([&] { return ticks >= 3; }, kDeadlineMs));
  timer.SetPeriod(1);
  EXPECT_EQ(1, timer.StartCount());
  const int before = ticks;
  ASSERT_TRUE(PumpUntil([&] { return ticks >= before + 3; }, kDeadlineMs));
  EXPECT_EQ(1, timer.StartCount());
}

TEST(TimerUnit, HandlerWritingTheSamePeriodDoesNotRestartTheTimer) {
  int ticks = 0;
  TimerUnit* self = nullptr;
  TimerUnit timer([&] {
    ++ticks;
    self->SetPeriod(1);  // what a Home press during a run does
  });
  self = &timer;
  timer.SetPeriod(1);
  ASSERT_TRUE(PumpUntil([&] { return ticks >= 5; }, kDeadlineMs));
  EXPECT_EQ(1, timer.StartCount());
  EXPECT_EQ(1, timer.Period());
}

TEST(TimerUnit, HandlerWritingZeroEndsTheTicks) {
  int ticks = 0;
  TimerUnit* self = nullptr;
  TimerUnit timer([&] {
    ++ticks;
    self->SetPeriod(0);
  });
  self = &timer;
  timer.SetPeriod(1);
  ASSERT_TRUE(PumpUntil([&] { return ticks >= 1; }, kDeadlineMs));
  PumpFor(kQuietSpanMs);
  EXPECT_EQ(1, ticks);
  EXPECT_EQ(0, timer.Period());
}

TEST(TimerUnit, StoppedTimerDeliversNoTicks) {
  int ticks = 0;
  TimerUnit timer([&] { ++ticks; });
  timer.SetPeriod(1);
  Sleep(20);  // let the system timer come due before it is stopped
  timer.SetPeriod(0);
  PumpFor(kQuietSpanMs);
  EXPECT_EQ(0, ticks);
}

TEST(TimerUnit, DestroyedTimerDeliversNoTicks) {
  int ticks = 0;
  {
    TimerUnit timer([&] { ++ticks; });
    timer.SetPeriod(1);
    Sleep(20);
  }
  PumpFor(kQuietSpanMs);
  EXPECT_EQ(0, ticks);
}

}  // namespace
