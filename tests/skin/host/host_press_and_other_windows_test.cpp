// A host's press beside the other windows of its thread: a press ended
// while its own onLeftDown runs (a loop taking the release, a message box
// or a menu opened from it, as drop-down buttons are made, the capture
// taken away), and the press of another window, whose capture no host may
// release. The boxes and menus are real ones, ended from inside their own
// loops; they go by the foreground window, so these tests run alone.
#include <windows.h>

#include <gtest/gtest.h>

#include <functional>

#include "skin/element/element_messages.h"
#include "skin/menu/popup_menu.h"
#include "skin/msgbox/ui_msgbox.h"
#include "tests/skin/support/attached_host.h"
#include "tests/skin/support/host_test_window.h"
#include "tests/skin/support/timer_script.h"

namespace {

// a at (20, 40, 60, 30), b at (120, 40, 60, 30).
constexpr POINT kOnA{30, 50};
constexpr POINT kOnB{130, 50};

// A message box owned by owner, answered with Enter from inside its loop.
void ShowAnsweredBox(HWND owner) {
  MsgBoxOptions options;
  options.beep = false;
  options.onCreated = [](HWND box, int, int) { PostMessageA(box, WM_KEYDOWN, VK_RETURN, 1); };
  UIMsgBox(owner, "drop-down", options);
}

// A one-item menu owned by owner, closed with Esc once it is shown.
void ShowMenuClosedByEscape(HWND owner) {
  PopupMenu menu;
  menu.AddItem("item");
  TimerScript script({[] {
    const std::vector<HWND> menus = TimerScript::WindowsTitled("Ex_DirectUI_Menu");
    if (menus.size() != 1 || !IsWindowVisible(menus[0])) return false;
    PostMessageA(menus[0], WM_KEYDOWN, VK_ESCAPE, 1);
    return true;
  }});
  menu.OpenAt(owner, 100, 100);
  EXPECT_TRUE(script.Finished());
}

// The user's whole click on b, as the window receives it.
void ClickB(AttachedHost& f) {
  f.Mouse(WM_MOUSEMOVE, kOnB.x, kOnB.y);
  f.Mouse(WM_LBUTTONDOWN, kOnB.x, kOnB.y, kLeftButton);
  f.Mouse(WM_LBUTTONUP, kOnB.x, kOnB.y);
}

// Whatever ends a press while its onLeftDown runs ends it: afterwards the
// host neither holds the capture nor names the press, and the user's next
// click on another element is that element's click.
TEST(HostPressEndedInItsLeftDown, LeavesNoCaptureAndTheNextClickOnAnotherElementCounts) {
  const struct {
    const char* name;
    std::function<void(AttachedHost& f, HWND other)> duringLeftDown;
  } cases[] = {
      {"a loop takes the release",
       [](AttachedHost& f, HWND) {
         PostMessageA(f.window(), WM_LBUTTONUP, 0, MAKELPARAM(kOnA.x, kOnA.y));
         PumpMessages();
       }},
      {"WM_CANCELMODE", [](AttachedHost& f, HWND) { f.Send(WM_CANCELMODE); }},
      {"another window takes the capture", [](AttachedHost&, HWND other) { SetCapture(other); }},
      {"a message box opened from it", [](AttachedHost& f, HWND) { ShowAnsweredBox(f.window()); }},
      {"a popup menu opened from it", [](AttachedHost& f, HWND) { ShowMenuClosedByEscape(f.window()); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    AttachedHost f(kMouse);
    f.Add("a", {20, 40, 60, 30});
    f.Add("b", {120, 40, 60, 30});
    HostTestWindow other(WS_POPUP, 0, 0, 0, 40, 40);
    UIHost& host = f.host();
    bool ran = false;
    const ElementEventHandler noted = host.hooks().event(HostEvent::LeftDown);
    host.SetLeftDownHandler([&](HWND w, UIElement* e, WPARAM wp, LPARAM lp, int type) {
      noted(w, e, wp, lp, type);
      if (ran) return;
      ran = true;
      c.duringLeftDown(f, other.get());
    });

    f.Mouse(WM_MOUSEMOVE, kOnA.x, kOnA.y);
    f.Mouse(WM_LBUTTONDOWN, kOnA.x, kOnA.y, kLeftButton);
    ASSERT_TRUE(ran);
    EXPECT_FALSE(host.input().capturing()) << "the press is over";
    EXPECT_EQ(host.input().pressed(), nullptr);
    EXPECT_NE(GetCapture(), f.window()) << "no capture taken for a press that is over";
    if (GetCapture() == other.get()) ReleaseCapture();  // that window's press ends too

    f.Clear();
    ClickB(f);
    EXPECT_EQ(f.Received("b", UIM_CLICK).size(), 1u) << "the next click is b's";
    EXPECT_TRUE(f.Received("a", UIM_CLICK).empty()) << "the old press takes nothing";
    EXPECT_FALSE(host.input().capturing());
  }
}

// Another window of the thread is in the middle of a press (it holds the
// capture): nothing a host does on its own account takes it away.
TEST(HostBesideAnotherWindowsPress, LeavesThatWindowsCapture) {
  const struct {
    const char* name;
    std::function<void(AttachedHost& f)> act;
  } cases[] = {
      {"WM_MOUSELEAVE reaches a host with no press", [](AttachedHost& f) { f.Send(WM_MOUSELEAVE); }},
      {"a host tracking the mouse lets its window go",
       [](AttachedHost& f) {
         f.Mouse(WM_MOUSEMOVE, 250, 150);
         ASSERT_TRUE(f.host().input().trackingMouse());
         DestroyWindow(f.window());
       }},
      {"a host tracking the mouse is freed",
       [](AttachedHost& f) {
         f.Mouse(WM_MOUSEMOVE, 250, 150);
         ASSERT_TRUE(f.host().input().trackingMouse());
         f.LetHostGo();
       }},
      {"a message box the mouse crossed is answered",
       [](AttachedHost& f) {
         MsgBoxOptions options;
         options.beep = false;
         options.onCreated = [](HWND box, int, int) {
           PostMessageA(box, WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
           PostMessageA(box, WM_KEYDOWN, VK_RETURN, 1);
         };
         UIMsgBox(f.window(), "beside a press", options);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    AttachedHost f(kMouse);
    f.Add("a", {20, 40, 60, 30});
    HostTestWindow pressed(WS_POPUP, 0, 0, 0, 40, 40);
    SetCapture(pressed.get());
    c.act(f);
    EXPECT_EQ(GetCapture(), pressed.get()) << "the other window's press goes on";
    if (GetCapture() == pressed.get()) ReleaseCapture();
  }
}

}  // namespace
