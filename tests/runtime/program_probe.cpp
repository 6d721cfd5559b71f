// A small program on the run time's program shell, started by
// program_end_test with a way to end and a report file. Each line it
// appends says what ran: "entry", "release", "shutdown", "may-close".
//
//   program_probe.exe WAY CODE REPORT
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/form/form.h"
#include "automation/board.h"
#include "runtime/fatal_error.h"
#include "runtime/message_loop.h"
#include "runtime/program.h"

namespace {

std::string gWay;
int gCode = 0;
std::string gReport;

void Report(const char* line) {
  if (FILE* file = std::fopen(gReport.c_str(), "ab")) {
    std::fprintf(file, "%s\n", line);
    std::fclose(file);
  }
}

int ProbeEntry() {
  Report("entry");
  static ShutdownStep shutdown([] { Report("shutdown"); });
  RegisterReleaseRoutine([] {
    Report("release");
    if (gWay == "end-in-release") EndProgram(gCode + 1);
  });
  if (gWay == "end" || gWay == "end-in-release") EndProgram(gCode);
  if (gWay == "quit") {
    PostQuitMessage(gCode);
    return RunMessageLoop();
  }
  if (gWay == "fatal") FatalRuntimeError("probe index 0");
  if (gWay == "board") {
    BoardModel board;
    board.Cell(BoardModel::kCells + 1).typeId = 1;
  }
  if (gWay == "throw") throw 42;
  // Ways through a loaded form: closing it (may-close lets it), the end of
  // the session, may-close ending the program itself; a close already
  // queued when a programming error comes, whose may-close would end the
  // program or fault again; may-close throwing what nobody catches.
  if (gWay == "close-window" || gWay == "end-session" || gWay == "end-in-may-close" ||
      gWay == "fatal-close-queued" || gWay == "fatal-again-queued" || gWay == "throw-in-may-close") {
    static Form form;
    FormDescription description;
    description.place = ControlRect{10, 10, 200, 100};
    FormEvents events;
    events.mayClose = [] {
      Report("may-close");
      if (gWay == "end-in-may-close" || gWay == "fatal-close-queued") EndProgram(gCode);
      if (gWay == "fatal-again-queued") FatalRuntimeError("probe may-close");
      if (gWay == "throw-in-may-close") throw 42;
      return true;
    };
    form.Load(description, events);
    if (gWay == "end-session") {
      if (SendMessageA(form.Handle(), WM_QUERYENDSESSION, 0, 0)) SendMessageA(form.Handle(), WM_ENDSESSION, TRUE, 0);
    } else {
      PostMessageA(form.Handle(), WM_CLOSE, 0, 0);
    }
    if (gWay == "fatal-close-queued" || gWay == "fatal-again-queued") FatalRuntimeError("probe close queued");
    RunMessageLoop();
    return gCode;
  }
  return gCode;  // "return"
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) return 2;
  gWay = argv[1];
  gCode = std::atoi(argv[2]);
  gReport = argv[3];
  RunHostProgram(&ProbeEntry);
}
