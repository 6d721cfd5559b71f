#include "runtime/release_routine.h"

#include <utility>

void ReleaseRoutine::Register(std::function<void()> routine) {
  if (started_) return;
  routine_ = std::move(routine);
}

bool ReleaseRoutine::RunOnce() {
  if (started_) return false;
  // Marked before the call: the routine may end the program itself.
  started_ = true;
  std::function<void()> routine = std::move(routine_);
  if (routine) routine();
  return true;
}
