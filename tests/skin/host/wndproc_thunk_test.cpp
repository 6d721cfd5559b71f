// The window-procedure thunk in executable memory: its bytes, its
// protection, and that a window calling it reaches the routine with the
// host's handle in place of the window handle, the stack left as the
// system expects.
#include "skin/host/wndproc_thunk.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "tests/skin/support/host_test_window.h"

namespace {

struct RoutineCall {
  HWND first;
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
};
std::vector<RoutineCall> calls;

LRESULT CALLBACK RecordingRoutine(HWND first, UINT message, WPARAM wParam, LPARAM lParam) {
  calls.push_back({first, message, wParam, lParam});
  return static_cast<LRESULT>(wParam * 3 + lParam);
}

constexpr UINT kProbe = WM_APP + 17;

TEST(WndProcThunk, HoldsTheCodeSealedExecuteRead) {
  int hostObject = 0;
  Owned<WndProcThunk> thunk = MakeWndProcThunk(&hostObject, &RecordingRoutine);
  ASSERT_NE(thunk, nullptr);
  const WndProcThunkCode expected =
      BuildWndProcThunkCode(static_cast<std::uint32_t>(reinterpret_cast<UINT_PTR>(&hostObject)),
                            static_cast<std::uint32_t>(reinterpret_cast<UINT_PTR>(&RecordingRoutine)));
  EXPECT_EQ(std::memcmp(thunk->code(), expected.data(), expected.size()), 0);

  MEMORY_BASIC_INFORMATION info{};
  VirtualQuery(thunk->code(), &info, sizeof info);
  EXPECT_EQ(info.Protect, static_cast<DWORD>(PAGE_EXECUTE_READ)) << "no longer writable once written";

  const void* block = thunk->code();
  thunk.reset();
  VirtualQuery(block, &info, sizeof info);
  EXPECT_EQ(info.State, static_cast<DWORD>(MEM_FREE));
}

TEST(WndProcThunk, CalledAsAProcedureEntersTheRoutineWithTheHostHandleAndABalancedStack) {
  int hostObject = 0;
  Owned<WndProcThunk> thunk = MakeWndProcThunk(&hostObject, &RecordingRoutine);
  ASSERT_NE(thunk, nullptr);
  calls.clear();
  const WNDPROC procedure = thunk->procedure();
  // A stdcall routine that took too few or too many bytes off the stack
  // would corrupt this frame long before a thousand calls are over.
  volatile int guard = 0x5EED;
  LRESULT sum = 0;
  for (int i = 0; i < 1000; ++i)
    sum += procedure(reinterpret_cast<HWND>(0x1234), kProbe, static_cast<WPARAM>(i), 1);
  EXPECT_EQ(guard, 0x5EED);
  EXPECT_EQ(sum, 3 * (999 * 1000 / 2) + 1000);
  ASSERT_EQ(calls.size(), 1000u);
  EXPECT_EQ(calls[0].first, reinterpret_cast<HWND>(&hostObject)) << "the window handle is replaced";
  EXPECT_EQ(calls[0].message, kProbe);
  EXPECT_EQ(calls[999].wParam, 999u);
  EXPECT_EQ(calls[999].lParam, 1);
}

TEST(WndProcThunk, RoutesAWindowsMessagesOnceInstalledAsItsProcedure) {
  HostTestWindow window(WS_POPUP, 0, 0, 0, 50, 40);
  ASSERT_NE(window.get(), nullptr);
  int hostObject = 0;
  Owned<WndProcThunk> thunk = MakeWndProcThunk(&hostObject, &RecordingRoutine);
  ASSERT_NE(thunk, nullptr);
  calls.clear();
  const LONG_PTR old =
      SetWindowLongPtrA(window.get(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(thunk->procedure()));
  EXPECT_EQ(SendMessageA(window.get(), kProbe, 5, 2), 17);
  PostMessageA(window.get(), kProbe, 1, 1);
  PumpMessages();
  SetWindowLongPtrA(window.get(), GWLP_WNDPROC, old);

  std::vector<UINT> probes;
  for (const RoutineCall& call : calls) {
    EXPECT_EQ(call.first, reinterpret_cast<HWND>(&hostObject));
    if (call.message == kProbe) probes.push_back(static_cast<UINT>(call.wParam));
  }
  EXPECT_EQ(probes, (std::vector<UINT>{5, 1})) << "sent and posted messages alike";
}

}  // namespace
