// Native build: there is no error box to show.
#include <cstdio>
#include <cstdlib>

#include "runtime/fatal_error.h"

void FatalRuntimeError(const char* what) {
  std::fprintf(stderr, "fatal: %s\n", what);
  std::abort();
}

void FatalUncaughtException() { FatalRuntimeError("uncaught exception"); }
