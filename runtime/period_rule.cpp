/*
 * Decides from the current and requested periods whether to stop and start the system timer.
 */
#include "runtime/period_rule.h"

PeriodChange DecidePeriodChange(int currentPeriod, int requestedPeriod) {
  const int period = requestedPeriod < 0 ? 0 : requestedPeriod;
  PeriodChange change;
  change.period = period;
  if (period == currentPeriod) return change;
  change.stop = currentPeriod > 0;
  change.start = period > 0;
  return change;
}
