#pragma once
// Opens an address (a web page, a file) with the shell's "open" verb, that
// is in the default browser for a web address. Reports nothing: with no
// browser or a failing shell nothing happens. Windows only.
#include <string>

void OpenAddress(const std::string& address);
