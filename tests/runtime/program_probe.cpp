// A small program on the run time's program shell, started by
// program_end_test with a way to end and a report file. Each line it
// appends says what ran: "entry", "release", "shutdown".
//
//   program_probe.exe WAY CODE REPORT
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>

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
