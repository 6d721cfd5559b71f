/*
 * Keeps the program's process-wide state in a function-local static and runs its one way out.
 * RunHostProgram installs the fatal-error handlers, starts COM, moves to the executable's folder
 * and passes entry's result to EndProgram. EndProgram runs the release routine, then each live
 * ShutdownStep newest first, then undoes COM, flushes and exits.
 */
#include "runtime/program.h"

#include <windows.h>
#include <objbase.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "runtime/fatal_error_handlers.h"
#include "runtime/handler_copy.h"
#include "runtime/release_routine.h"

namespace {

// steps holds raw pointers that ShutdownStep keeps current itself: each one adds itself when it is
// constructed and removes itself when it is destroyed.
struct ProgramState {
  ReleaseRoutine release;
  std::vector<ShutdownStep*> steps;  // oldest first
  bool comStarted = false;
  bool ending = false;
};

ProgramState& State() {
  static ProgramState state;
  return state;
}

void UseProgramFolder() {
  char path[MAX_PATH] = {};
  const DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
  // A length of MAX_PATH means the path was cut short, so the current directory stays as it is.
  if (length == 0 || length >= MAX_PATH) return;
  std::string folder(path, length);
  const std::size_t slash = folder.find_last_of("\\/");
  if (slash == std::string::npos) return;
  // The separator is kept: C:\App\run.exe becomes C:\App\.
  folder.resize(slash + 1);
  SetCurrentDirectoryA(folder.c_str());
}

}  // namespace

ShutdownStep::ShutdownStep(std::function<void()> shutDown) : shutDown_(std::move(shutDown)) {
  State().steps.push_back(this);
}

ShutdownStep::~ShutdownStep() {
  auto& steps = State().steps;
  steps.erase(std::remove(steps.begin(), steps.end(), this), steps.end());
}

void RunHostProgram(ProgramEntryRoutine entry) {
  InstallFatalErrorHandlers();
  State().comStarted = SUCCEEDED(CoInitialize(nullptr));
  UseProgramFolder();
  EndProgram(entry());
}

void RegisterReleaseRoutine(std::function<void()> routine) { State().release.Register(std::move(routine)); }

void EndProgram(int exitCode) {
  ProgramState& state = State();
  if (!state.ending) {
    state.ending = true;
    state.release.RunOnce();
    // A step unregisters itself when the object it belongs to goes; take
    // them one at a time from the newest.
    while (!state.steps.empty()) {
      ShutdownStep* step = state.steps.back();
      state.steps.pop_back();
      // A copy: the step may go with what it shuts down.
      CallCopy(step->shutDown_);
    }
    if (state.comStarted) CoUninitialize();
  }
  std::fflush(nullptr);
  ExitProcess(static_cast<UINT>(exitCode));
}
