#include "runtime/system_message_box.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

// Finds the box from another thread, notes what it is, and presses a button.
struct BoxAnswerer {
  std::atomic<bool> found{false};
  std::atomic<bool> hadOwner{true};
  std::thread thread;

  BoxAnswerer(const char* caption, int button) {
    thread = std::thread([this, caption, button] {
      for (int i = 0; i < 500 && !found; ++i) {
        if (HWND box = FindWindowA("#32770", caption)) {
          hadOwner = GetWindow(box, GW_OWNER) != nullptr;
          found = true;
          PostMessageA(box, WM_COMMAND, button, 0);
        } else {
          Sleep(20);
        }
      }
    });
  }
  ~BoxAnswerer() { thread.join(); }
};

TEST(ShowSystemMessageBox, ReturnsThePressedButtonOfAnOwnerlessBox) {
  const struct {
    const char* caption;
    int press;
  } cases[] = {{"plain box yes", IDYES}, {"plain box no", IDNO}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.caption);
    int result = 0;
    {
      BoxAnswerer answerer(c.caption, c.press);
      result = ShowSystemMessageBox("如果有什么疑问？", c.caption, MB_YESNO);
      EXPECT_TRUE(answerer.found);
      EXPECT_FALSE(answerer.hadOwner);
    }
    EXPECT_EQ(c.press, result);
  }
}

}  // namespace
