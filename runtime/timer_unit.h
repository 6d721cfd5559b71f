#pragma once
// The form's timer unit: calls its periodic handler on the user-interface
// thread, from a system timer of a hidden window it owns, at the period last
// written. Period writes follow the rules of DecidePeriodChange; a start
// whose system timer cannot be made (no window, SetTimer refused) leaves the
// period at 0. Windows only.
#include <functional>

#include "runtime/owned_window.h"
#include "runtime/timer_period.h"

class TimerUnit final : public TimerPeriod, private OwnedWindow {
 public:
  // The handler runs inside the dispatch of WM_TIMER; it may write the
  // period (0 ends the ticks), or delete the unit.
  explicit TimerUnit(std::function<void()> onTick);
  ~TimerUnit() override;

  // The hidden window the timer runs on.
  using OwnedWindow::Handle;

  void SetPeriod(int milliseconds) override;
  int Period() const override { return period_; }

  // Stops the timer for good: its window goes, and with it the system
  // timer; the period is 0, and later writes find no window to start a
  // timer on. What a form does to its timers when its own window goes.
  void StopForGood();

  // How many times the system timer has been started: what shows that a
  // write of the same period left the schedule alone.
  int StartCount() const { return startCount_; }

 private:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

  std::function<void()> onTick_;
  int period_ = 0;
  int startCount_ = 0;
};
