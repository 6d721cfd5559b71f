#pragma once
// The program's release routine: registered at start-up, run at most once
// when the program ends, whatever ends it. A routine that itself ends the
// program (and so asks for the release again) is not run a second time.
// Portable; the program shell (program.h) holds the one the program uses.
#include <functional>

class ReleaseRoutine {
 public:
  // Replaces a routine registered earlier; ignored once the release ran.
  void Register(std::function<void()> routine);

  // Runs the routine unless it has run or is running. Returns whether this
  // call ran it.
  bool RunOnce();

  bool HasRun() const { return started_; }

 private:
  std::function<void()> routine_;
  bool started_ = false;
};
