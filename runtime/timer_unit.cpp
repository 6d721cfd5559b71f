#include "runtime/timer_unit.h"

#include <utility>

#include "runtime/handler_copy.h"
#include "runtime/period_rule.h"

namespace {
constexpr UINT_PTR kTimerId = 1;
}

TimerUnit::TimerUnit(std::function<void()> onTick) : onTick_(std::move(onTick)) {
  CreateMessageOnly("RuntimeTimerUnit");
}

TimerUnit::~TimerUnit() {
  if (Handle() != nullptr) KillTimer(Handle(), kTimerId);
}

void TimerUnit::SetPeriod(int milliseconds) {
  const PeriodChange change = DecidePeriodChange(period_, milliseconds);
  if (change.stop && Handle() != nullptr) KillTimer(Handle(), kTimerId);
  period_ = change.period;
  if (!change.start) return;
  if (Handle() != nullptr && SetTimer(Handle(), kTimerId, static_cast<UINT>(period_), nullptr) != 0) {
    ++startCount_;
  } else {
    // No system timer behind the period: it stays stopped, so that a later
    // start is not taken for a write of the same period and can try again.
    period_ = 0;
  }
}

void TimerUnit::StopForGood() {
  // The system timer goes with the window it runs on.
  if (Handle() != nullptr) DestroyWindow(Handle());
  period_ = 0;
}

LRESULT TimerUnit::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_TIMER && wParam == kTimerId) {
    // A tick already queued when the timer was stopped is dropped. The
    // handler may delete this unit (by ending its form): a copy runs, and
    // nothing of the unit is touched after it.
    if (period_ > 0) CallCopy(onTick_);
    return 0;
  }
  return OwnedWindow::HandleMessage(message, wParam, lParam);
}
