#pragma once
// Runs this thread's messages until a condition holds or a deadline passes.
// Tests wait for what they expect this way rather than sleeping a fixed time.
// The condition is checked after every dispatched message and at least every
// 20 ms, so it may also watch what sends no message (a file, another
// process).
#include <windows.h>

#include <algorithm>
#include <chrono>

template <typename Condition>
bool PumpUntil(Condition done, std::chrono::milliseconds timeout) {
  constexpr std::chrono::milliseconds kLongestWait(20);
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&msg);
      DispatchMessageA(&msg);
      if (done()) return true;
    }
    if (done()) return true;
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return false;
    MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(std::min(left, kLongestWait).count()), QS_ALLINPUT);
  }
}

template <typename Condition>
bool PumpUntil(Condition done, DWORD timeoutMs) {
  return PumpUntil(done, std::chrono::milliseconds(timeoutMs));
}

// Dispatches whatever arrives during the whole interval; for checking that
// something does not happen.
inline void PumpFor(DWORD intervalMs) {
  PumpUntil([] { return false; }, intervalMs);
}
