// Windows: the run time's error box, then the process ends with -1. Also
// catches what the C and C++ libraries treat as fatal (abort(), an exception
// nobody caught), so every such end looks the same to the user.
//
// The box runs on a thread of its own while the faulting thread waits for it
// without dispatching: a box shown on the faulting thread would run that
// thread's message loop, and with it the program's timer ticks, hot keys
// and closes, which could fault again or end the program another way.
#include <windows.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>  // _set_error_mode
#include <exception>

#include "runtime/fatal_error.h"
#include "runtime/fatal_error_handlers.h"

namespace {

const char kErrorCaption[] = "运行时错误";
const char kErrorIntro[] = "程序运行时发生致命错误，即将退出。";
const char kUncaughtException[] = "未处理的异常";

// Written once, by the first report, before the box's thread starts; a fixed
// buffer because the heap may be what failed.
char gBoxText[1024];
volatile LONG gReported = 0;
volatile DWORD gReportingThread = 0;
volatile DWORD gBoxThread = 0;

DWORD WINAPI ShowErrorBox(LPVOID) {
  gBoxThread = GetCurrentThreadId();
  // No owner: disabling a window of the waiting thread would send it a
  // message it can never answer.
  MessageBoxA(nullptr, gBoxText, kErrorCaption, MB_OK | MB_ICONERROR | MB_SETFOREGROUND | MB_TOPMOST);
  return 0;
}

[[noreturn]] void EndWithMinusOne() {
  std::fflush(nullptr);
  // Nothing of the program runs after a programming error: no release, no
  // static destructors.
  TerminateProcess(GetCurrentProcess(), static_cast<UINT>(-1));
  ExitProcess(static_cast<UINT>(-1));  // not reached
}

extern "C" void OnAbortSignal(int) { FatalRuntimeError("程序异常终止 (abort)"); }

void OnTerminate() { FatalUncaughtException(); }

}  // namespace

void FatalRuntimeError(const char* what) {
  const DWORD self = GetCurrentThreadId();
  if (InterlockedExchange(&gReported, 1) != 0) {
    // A second fatal error while the first is being reported. Raised by the
    // reporting thread or the box's own, a wait would never end: end now.
    // Any other thread stops here and leaves the end to the first report,
    // so the box stays up until it is answered.
    if (self == gReportingThread || self == gBoxThread) EndWithMinusOne();
    for (;;) Sleep(INFINITE);
  }
  gReportingThread = self;
  std::snprintf(gBoxText, sizeof gBoxText, "%s\r\n\r\n%s", kErrorIntro, what != nullptr ? what : "");
  // Without a thread for the box the end comes without it: showing it here
  // would let the program run on under it.
  if (HANDLE box = CreateThread(nullptr, 0, &ShowErrorBox, nullptr, 0, nullptr)) {
    WaitForSingleObject(box, INFINITE);
    CloseHandle(box);
  }
  EndWithMinusOne();
}

void FatalUncaughtException() { FatalRuntimeError(kUncaughtException); }

void InstallFatalErrorHandlers() {
  // The C library would show its own box before raising SIGABRT.
  _set_error_mode(_OUT_TO_STDERR);
  std::signal(SIGABRT, &OnAbortSignal);
  std::set_terminate(&OnTerminate);
}
