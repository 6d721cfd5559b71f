/*
 * Tests DecidePeriodChange, which takes the current period and a requested one and returns the
 * period to keep. It also says whether to stop and whether to start the timer. A negative request
 * counts as 0, and an unchanged period leaves the timer as it is.
 */
#include "runtime/period_rule.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

TEST(DecidePeriodChange, FollowsTheWriteRules) {
  struct Case {
    const char* name;
    int current, requested;
    int period;
    bool stop, start;
  };
  const Case cases[] = {
      {"start a stopped timer", 0, 1, 1, false, true},
      {"same period while running: keep the schedule", 1, 1, 1, false, false},
      {"same period while stopped: stay stopped", 0, 0, 0, false, false},
      {"negative while stopped counts as 0", 0, -5, 0, false, false},
      {"negative while running stops", 1, -1, 0, true, false},
      {"most negative value stops", 250, INT_MIN, 0, true, false},
      {"0 while running stops", 1, 0, 0, true, false},
      {"other period while running restarts", 1, 500, 500, true, true},
      {"largest period starts", 0, INT_MAX, INT_MAX, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // For example, current 1 and requested 500 give period 500 with both stop and start set: the
    // timer restarts.
    const PeriodChange change = DecidePeriodChange(c.current, c.requested);
    EXPECT_EQ(c.period, change.period);
    EXPECT_EQ(c.stop, change.stop);
    EXPECT_EQ(c.start, change.start);
  }
}

}  // namespace
