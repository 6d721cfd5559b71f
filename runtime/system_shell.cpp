#include "runtime/system_shell.h"

#include <windows.h>
#include <shellapi.h>

bool SystemShellExecute(const std::string& verb, const std::string& address) {
  SHELLEXECUTEINFOA info{};
  info.cbSize = sizeof info;
  // The opener reports nothing, so the shell must not report either.
  info.fMask = SEE_MASK_FLAG_NO_UI;
  info.lpVerb = verb.c_str();
  info.lpFile = address.c_str();
  info.nShow = SW_SHOWNORMAL;
  return ShellExecuteExA(&info) != FALSE;
}
