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
#include "skin/host/ui_host.h"
#include "skin/module/module.h"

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
  // A window a skinned host has taken over, whose message hook throws what
  // nobody catches: the host's window procedure does not swallow it.
  if (gWay == "throw-in-host-hook") {
    UIModuleInit();
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = DefWindowProcA;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = "ProbeHostedWindow";
    RegisterClassA(&windowClass);
    HWND window = CreateWindowExA(0, "ProbeHostedWindow", "probe", WS_POPUP, 0, 0, 120, 80, nullptr, nullptr,
                                  GetModuleHandleA(nullptr), nullptr);
    static UIHost host;
    AttachOptions options;
    options.frameFlags = 0;
    if (!host.Attach(window, options)) return 3;
    host.SetMessageHook([](HWND, UINT message, WPARAM, LPARAM) -> LRESULT {
      if (message == WM_APP) {
        Report("hook");
        throw 42;
      }
      return kLeaveToHost;  // everything else is the host's
    });
    PostMessageA(window, WM_APP, 0, 0);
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
