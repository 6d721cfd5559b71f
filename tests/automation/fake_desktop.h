#pragma once
// Test doubles for what a clearing run touches outside the board: a desktop
// with synthetic game windows, and a step timer that records period writes.
#include <map>
#include <vector>

#include "automation/game_window_access.h"
#include "runtime/timer_period.h"

class FakeDesktop : public GameWindowAccess {
 public:
  WindowHandle gameWindow = kNoWindow;
  std::map<WindowHandle, Bytes> snapshots;  // a handle not listed is no window
  std::vector<WindowHandle> snapshotRequests;
  int lookups = 0;

  WindowHandle FindGameWindow() override {
    ++lookups;
    return gameWindow;
  }
  Bytes Snapshot(WindowHandle window) override {
    snapshotRequests.push_back(window);
    const auto found = snapshots.find(window);
    return found == snapshots.end() ? Bytes{} : found->second;
  }
};

class RecordingTimer : public TimerPeriod {
 public:
  explicit RecordingTimer(int period = 0) : period_(period) {}
  std::vector<int> writes;

  void SetPeriod(int milliseconds) override {
    writes.push_back(milliseconds);
    period_ = milliseconds < 0 ? 0 : milliseconds;
  }
  int Period() const override { return period_; }

 private:
  int period_;
};
