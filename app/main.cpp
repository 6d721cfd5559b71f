// The utility: a Windows program on the host run time.
#include <windows.h>

#include "app/program_entry.h"
#include "runtime/program.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) { RunHostProgram(&ProgramEntry); }
