#pragma once
// Fatal run-time errors: programming errors such as an index outside an
// array's bounds. In the Windows program they show the run time's error box
// and end the process with exit code -1 once it is answered (no release
// routine: the program's state can no longer be trusted). While the box is
// up the faulting thread waits and dispatches nothing: after a fault on the
// user-interface thread no timer tick, hot key or close of the program runs
// under the box. The native build, which only
// runs tests, writes the message to standard error and aborts.
[[noreturn]] void FatalRuntimeError(const char* what);

// An exception nobody caught (one that reached a window procedure, or the
// C++ library's terminate): the same end, with the same text wherever it
// was met.
[[noreturn]] void FatalUncaughtException();
