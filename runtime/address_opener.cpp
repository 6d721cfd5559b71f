#include "runtime/address_opener.h"

void OpenAddress(const std::string& address, const ShellExecuteRoutine& shell) {
  if (address.empty() || !shell) return;
  // What the shell answers changes nothing: the opener reports nothing.
  shell(kOpenVerb, address);
}
