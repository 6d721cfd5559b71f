#pragma once
// Fatal run-time errors: programming errors such as an index outside an
// array's bounds. In the Windows program they show the run time's error box
// and end the process with exit code -1 at once (no release routine: the
// program's state can no longer be trusted). The native build, which only
// runs tests, writes the message to standard error and aborts.
[[noreturn]] void FatalRuntimeError(const char* what);
