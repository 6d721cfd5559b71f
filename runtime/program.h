#pragma once
// The host run time's program shell. RunHostProgram starts the program on
// the calling thread, which becomes the user-interface thread; the program
// ends only through EndProgram, which first calls the registered release
// routine (once, whatever ends the program), then shuts the platform's own
// objects down (open forms, their units and music) and ends the process with
// the exit code. Windows only.
//
//   int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
//     RunHostProgram(&ProgramEntry);  // ProgramEntry registers its release
//   }                                 // routine, loads its form, runs the loop
#include <functional>

using ProgramEntryRoutine = int (*)();

// Initialises the run time (COM, the program's folder as the current
// directory, the fatal-error box), calls entry, then ends the program with
// entry's result. Never returns.
[[noreturn]] void RunHostProgram(ProgramEntryRoutine entry);

// The routine EndProgram calls first; a later registration replaces it.
void RegisterReleaseRoutine(std::function<void()> routine);

// Release routine (unless it has run), platform shutdown, process exit.
// Called again from inside the release routine or the shutdown, it goes
// straight on to the exit with the new code.
[[noreturn]] void EndProgram(int exitCode);

// A platform object that must be shut down when the program ends (a loaded
// form): registered for its lifetime, shut down newest first.
class ShutdownStep {
 public:
  explicit ShutdownStep(std::function<void()> shutDown);
  ~ShutdownStep();
  ShutdownStep(const ShutdownStep&) = delete;
  ShutdownStep& operator=(const ShutdownStep&) = delete;

 private:
  friend void EndProgram(int exitCode);
  std::function<void()> shutDown_;
};
