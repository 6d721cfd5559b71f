#pragma once
// The rules for writing a timer's period, apart from any system timer so
// they can be checked on their own: a negative period is 0; writing the
// period the timer already has changes nothing (a running timer keeps its
// schedule); any other value stops a running timer, then a positive one
// starts it again with the new period.

struct PeriodChange {
  int period = 0;      // the period after the write
  bool stop = false;   // stop the running system timer first
  bool start = false;  // then start it with `period`
};

PeriodChange DecidePeriodChange(int currentPeriod, int requestedPeriod);
