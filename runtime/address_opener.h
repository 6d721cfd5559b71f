#pragma once
// Opens an address (a web page, a file) with the shell's "open" verb, that
// is in the default browser for a web address. Reports nothing: with no
// browser or a failing shell nothing happens, and the caller goes on as
// usual. Portable: the shell is handed in, the system's own is
// system_shell.h, tests hand in one that records what it was asked.
#include <functional>
#include <string>

inline constexpr char kOpenVerb[] = "open";

// Applies a verb to an address; false when the shell could not.
using ShellExecuteRoutine = std::function<bool(const std::string& verb, const std::string& address)>;

// Asks the shell to open the address; an empty address asks nothing.
void OpenAddress(const std::string& address, const ShellExecuteRoutine& shell);
