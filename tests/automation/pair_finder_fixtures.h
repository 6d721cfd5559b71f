#pragma once
// Small fixtures shared by the pair finder's tests: boards written as named
// cells over a background of unique tiles, a click recorder and a timer
// that follows the period-write rules and counts what actually changed.
#include <initializer_list>
#include <ostream>
#include <vector>

#include "automation/board.h"
#include "automation/click_sink.h"
#include "automation/pair_finder.h"
#include "runtime/timer_period.h"

struct NamedCell {
  CellPos cell;
  int typeId;  // 0 = empty
};

// Every cell a tile of a type of its own (1000 + cell number), then the
// named cells as given.
inline BoardModel BoardOf(std::initializer_list<NamedCell> named) {
  BoardModel board;
  for (int number = 1; number <= BoardModel::kCells; ++number) board.Cell(number).typeId = 1000 + number;
  for (const NamedCell& n : named) board.At(n.cell.column, n.cell.row).typeId = n.typeId;
  return board;
}

struct Click {
  WindowHandle window;
  int x;
  int y;
  bool operator==(const Click& o) const { return window == o.window && x == o.x && y == o.y; }
};

inline std::ostream& operator<<(std::ostream& out, const Click& c) {
  return out << "{" << c.window << ": " << c.x << ", " << c.y << "}";
}

class RecordingClicks : public ClickSink {
 public:
  void LeftClick(WindowHandle window, int x, int y) override { clicks.push_back({window, x, y}); }
  std::vector<Click> clicks;
};

// The period-write rules: negative is 0; the current period again changes
// nothing; anything else takes effect.
class CountingTimer : public TimerPeriod {
 public:
  explicit CountingTimer(int period) : period_(period) {}
  void SetPeriod(int milliseconds) override {
    ++writes;
    if (milliseconds < 0) milliseconds = 0;
    if (milliseconds == period_) return;
    period_ = milliseconds;
    ++effectiveChanges;
  }
  int Period() const override { return period_; }

  int writes = 0;
  int effectiveChanges = 0;

 private:
  int period_;
};
