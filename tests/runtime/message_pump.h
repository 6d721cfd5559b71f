#pragma once
// Runs this thread's messages until a condition holds or a deadline passes.
// Tests wait for what they expect this way rather than sleeping a fixed time.
#include <windows.h>

template <typename Condition>
bool PumpUntil(Condition done, DWORD timeoutMs) {
  const DWORD start = GetTickCount();
  for (;;) {
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&msg);
      DispatchMessageA(&msg);
      if (done()) return true;
    }
    if (done()) return true;
    const DWORD elapsed = GetTickCount() - start;
    if (elapsed >= timeoutMs) return false;
    MsgWaitForMultipleObjects(0, nullptr, FALSE, timeoutMs - elapsed, QS_ALLINPUT);
  }
}

// Dispatches whatever arrives during the whole interval; for checking that
// something does not happen.
inline void PumpFor(DWORD intervalMs) {
  PumpUntil([] { return false; }, intervalMs);
}
