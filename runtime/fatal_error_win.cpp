// Windows: the run time's error box, then the process ends with -1. Also
// catches what the C and C++ libraries treat as fatal (abort(), an exception
// nobody caught), so every such end looks the same to the user.
#include <windows.h>

#include <csignal>
#include <cstdio>
#include <exception>
#include <string>

#include "runtime/fatal_error.h"
#include "runtime/fatal_error_handlers.h"

namespace {

const char kErrorCaption[] = "运行时错误";
const char kErrorIntro[] = "程序运行时发生致命错误，即将退出。";

extern "C" void OnAbortSignal(int) { FatalRuntimeError("程序异常终止 (abort)"); }

void OnTerminate() { FatalRuntimeError("未处理的异常"); }

}  // namespace

void FatalRuntimeError(const char* what) {
  static volatile LONG entered = 0;
  // A second fatal error while the box is up (another thread, or the box's
  // own message loop) ends the process without a second box.
  if (InterlockedExchange(&entered, 1) == 0) {
    const std::string text = std::string(kErrorIntro) + "\r\n\r\n" + (what != nullptr ? what : "");
    MessageBoxA(nullptr, text.c_str(), kErrorCaption, MB_OK | MB_ICONERROR | MB_TASKMODAL | MB_SETFOREGROUND);
  }
  std::fflush(nullptr);
  // Nothing of the program runs after a programming error: no release, no
  // static destructors.
  TerminateProcess(GetCurrentProcess(), static_cast<UINT>(-1));
  ExitProcess(static_cast<UINT>(-1));  // not reached
}

void InstallFatalErrorHandlers() {
  // The C library would show its own box before raising SIGABRT.
  _set_error_mode(_OUT_TO_STDERR);
  std::signal(SIGABRT, &OnAbortSignal);
  std::set_terminate(&OnTerminate);
}
