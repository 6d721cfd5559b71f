#pragma once
// The one thing the clearing run knows of its timer: its period can be
// written. Implementations follow the write rules: a negative period is 0;
// writing the current period changes nothing; any other value stops the
// timer and a positive one starts it again with that period.
class TimerPeriod {
 public:
  virtual ~TimerPeriod() = default;
  virtual void SetPeriod(int milliseconds) = 0;
  virtual int Period() const = 0;
};
