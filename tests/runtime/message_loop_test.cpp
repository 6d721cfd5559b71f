#include "runtime/message_loop.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <vector>

#include "runtime/owned_window.h"

namespace {

// A hidden window that records the private messages it is sent.
class Recorder final : public OwnedWindow {
 public:
  Recorder() { CreateMessageOnly("MessageLoopTestRecorder"); }
  std::vector<UINT> received;

 private:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message >= WM_APP) {
      received.push_back(message - WM_APP);
      if (message == WM_APP + 9) PostQuitMessage(static_cast<int>(wParam));
      return 0;
    }
    return OwnedWindow::HandleMessage(message, wParam, lParam);
  }
};

TEST(LetPendingEventsRun, RunsEverythingWaitingThenReturns) {
  Recorder recorder;
  ASSERT_NE(nullptr, recorder.Handle());
  for (UINT i = 1; i <= 3; ++i) PostMessageA(recorder.Handle(), WM_APP + i, 0, 0);
  LetPendingEventsRun();
  EXPECT_EQ((std::vector<UINT>{1, 2, 3}), recorder.received);
  LetPendingEventsRun();  // nothing waiting: returns at once
  EXPECT_EQ(3u, recorder.received.size());
}

TEST(LetPendingEventsRun, LeavesTheQuitForTheLoopThatOwnsIt) {
  Recorder recorder;
  PostMessageA(recorder.Handle(), WM_APP + 9, 12, 0);  // posts WM_QUIT(12)
  PostMessageA(recorder.Handle(), WM_APP + 4, 0, 0);
  LetPendingEventsRun();
  // The quit stopped the pending run; the outer loop still gets it, and
  // what was posted after it.
  EXPECT_EQ(12, RunMessageLoop());
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
  EXPECT_EQ((std::vector<UINT>{9, 4}), recorder.received);
}

TEST(RunMessageLoop, ReturnsTheQuitCode) {
  PostQuitMessage(77);
  EXPECT_EQ(77, RunMessageLoop());
}

}  // namespace
