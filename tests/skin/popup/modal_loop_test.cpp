// The popups' modal loop: it runs until its window is gone, drops what its
// filter drops, and on a quit destroys its window first and hands the quit
// on to the loop outside only after the caller's objects are released.
#include <gtest/gtest.h>

#include <windows.h>

#include <vector>

#include "skin/popup/modal_loop.h"
#include "tests/skin/support/host_test_window.h"

namespace {

constexpr UINT kDropped = WM_APP + 1;
constexpr UINT kKept = WM_APP + 2;

// Takes the WM_QUIT waiting in the thread's queue, if any.
bool TakeQuit(int& exitCode) {
  MSG message;
  if (!PeekMessageA(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) return false;
  exitCode = static_cast<int>(message.wParam);
  return true;
}

TEST(ModalLoop, RunsUntilTheWindowIsGoneDroppingWhatTheFilterDrops) {
  std::vector<UINT> seen;
  HostTestWindow window(WS_POPUP, 0, 0, 0, 50, 50, [&seen](HWND w, UINT message, WPARAM, LPARAM, LRESULT& result) {
    if (message != kDropped && message != kKept) return false;
    seen.push_back(message);
    if (message == kKept) DestroyWindow(w);
    result = 0;
    return true;
  });
  PostMessageA(window.get(), kDropped, 0, 0);
  PostMessageA(window.get(), kKept, 0, 0);
  std::vector<UINT> dropped;
  {
    PendingQuit quit;
    RunModalLoop(window.get(), quit, [&dropped](const MSG& m) {
      if (m.message != kDropped) return false;
      dropped.push_back(m.message);
      return true;
    });
    EXPECT_FALSE(quit.Kept());
  }
  EXPECT_FALSE(IsWindow(window.get()));
  EXPECT_EQ(seen, (std::vector<UINT>{kKept}));
  EXPECT_EQ(dropped, (std::vector<UINT>{kDropped}));
  int exitCode = 0;
  EXPECT_FALSE(TakeQuit(exitCode));
}

TEST(ModalLoop, AQuitDestroysTheWindowFirstAndIsPostedAgainLast) {
  // What the window saw of its own destruction, and whether the quit had
  // been posted again by then.
  bool destroyedBeforeRelease = false;
  bool released = false;
  HostTestWindow window(WS_POPUP, 0, 0, 0, 50, 50, [&](HWND, UINT message, WPARAM, LPARAM, LRESULT&) {
    if (message == WM_DESTROY) destroyedBeforeRelease = !released;
    return false;
  });
  // Stands for the host and elements the caller releases after the loop.
  struct Release {
    bool* released;
    HWND window;
    ~Release() {
      EXPECT_FALSE(IsWindow(window)) << "released only once the window is gone";
      int code = 0;
      EXPECT_FALSE(TakeQuit(code)) << "the quit is not posted again before the release";
      *released = true;
    }
  };
  PostQuitMessage(7);
  {
    PendingQuit quit;
    Release release{&released, window.get()};
    RunModalLoop(window.get(), quit);
    EXPECT_TRUE(quit.Kept());
    EXPECT_FALSE(IsWindow(window.get()));
  }
  EXPECT_TRUE(released);
  EXPECT_TRUE(destroyedBeforeRelease);
  int exitCode = 0;
  ASSERT_TRUE(TakeQuit(exitCode)) << "the loop outside gets the quit";
  EXPECT_EQ(exitCode, 7);
}

TEST(ModalLoop, NestedLoopsEachEndOnOneQuit) {
  HostTestWindow outer(WS_POPUP, 0, 0, 0, 50, 50);
  HostTestWindow inner(WS_POPUP, 0, 0, 0, 50, 50);
  bool innerRan = false;
  HostTestWindow starter(WS_POPUP, 0, 0, 0, 50, 50, [&](HWND, UINT message, WPARAM, LPARAM, LRESULT& result) {
    if (message != kKept) return false;
    PendingQuit quit;
    PostQuitMessage(3);
    RunModalLoop(inner.get(), quit);
    innerRan = true;
    result = 0;
    return true;
  });
  PostMessageA(starter.get(), kKept, 0, 0);
  {
    PendingQuit quit;
    RunModalLoop(outer.get(), quit);
    EXPECT_TRUE(quit.Kept()) << "the outer loop got the quit the inner one posted again";
  }
  EXPECT_TRUE(innerRan);
  EXPECT_FALSE(IsWindow(inner.get()));
  EXPECT_FALSE(IsWindow(outer.get()));
  int exitCode = 0;
  ASSERT_TRUE(TakeQuit(exitCode));
  EXPECT_EQ(exitCode, 3);
}

}  // namespace
