#include "automation/desktop_game_window.h"

#include "automation/window_finder.h"
#include "runtime/window_snapshot.h"

WindowHandle DesktopGameWindow::FindGameWindow() { return FindTopWindow("", "", kGameTitleFragment); }

Bytes DesktopGameWindow::Snapshot(WindowHandle window) {
  // -1 (none found) and 0 (never looked up) are no windows; passing them on
  // would only ask the system the same question.
  if (window == kNoWindow || window == 0) return {};
  return SnapshotWindow(ToHwnd(window));
}
