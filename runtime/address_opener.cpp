#include "runtime/address_opener.h"

#include <windows.h>
#include <shellapi.h>

void OpenAddress(const std::string& address) {
  if (address.empty()) return;
  ShellExecuteA(nullptr, "open", address.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}
