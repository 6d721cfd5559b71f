// The system's shell as the address opener uses it: asked to open what
// does not exist it answers false, shows no box of its own and returns, so
// the closing sequence after a failed feedback page goes on.
#include "runtime/system_shell.h"

#include <windows.h>

#include <gtest/gtest.h>

#include "runtime/address_opener.h"

namespace {

int VisibleWindowsOfThisProcess() {
  int count = 0;
  for (HWND w = GetTopWindow(nullptr); w != nullptr; w = GetWindow(w, GW_HWNDNEXT)) {
    DWORD process = 0;
    GetWindowThreadProcessId(w, &process);
    if (process == GetCurrentProcessId() && IsWindowVisible(w)) ++count;
  }
  return count;
}

TEST(SystemShellExecute, OpeningAMissingFileFailsWithoutABox) {
  const int windowsBefore = VisibleWindowsOfThisProcess();
  EXPECT_FALSE(SystemShellExecute(kOpenVerb, "C:\\no such folder\\no such file.tile-clearer-test"));
  EXPECT_EQ(windowsBefore, VisibleWindowsOfThisProcess());
}

}  // namespace
