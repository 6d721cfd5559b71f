#pragma once
// The system's shell as the address opener's ShellExecuteRoutine. Windows
// only.
#include <string>

// Applies the verb to the address through the shell without any error box
// of its own; false when the shell could not (no such file, no program for
// it, no browser).
bool SystemShellExecute(const std::string& verb, const std::string& address);
