// The host the whole way: a real window taken over with UIHost::Attach,
// every message sent or posted to the window itself, so that it runs
// through the thunk, the window procedure, the input dispatch, the skin
// painter, the caption buttons and the animations as in a program. What
// reaches the window's own procedure is recorded and compared with tables;
// the host's events and its elements' notifications write one trail.
//
// The system's move and size loops are swallowed by the host's message
// hook (after they are noted in the trail), so no test waits for a mouse
// button. The mouse cursor is kept off the window, so the system adds no
// mouse message of its own; a test posts WM_MOUSELEAVE where the mouse is
// to leave, except the one that moves the cursor for the system's own.
#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "skin/element/element_messages.h"
#include "skin/elements/caption_button.h"
#include "skin/elements/ui_button.h"
#include "skin/elements/ui_label.h"
#include "skin/host/element_drawing.h"
#include "skin/host/host_subclass.h"
#include "skin/host/ui_host.h"
#include "skin/host/window_animation.h"
#include "skin/platform/window_helpers.h"
#include "tests/skin/support/access_violations.h"
#include "tests/skin/support/attached_host.h"
#include "tests/skin/support/attached_window.h"
#include "tests/skin/support/host_test_window.h"
#include "tests/skin/support/input_trail.h"
#include "tests/support/message_recorder.h"

namespace {

constexpr LPARAM kAltDown = 0x20000001;  // WM_SYSKEYDOWN with Alt held, repeat count 1

// --- the mouse ---

TEST(HostIntegrationMouse, AMoveEntersAnElementArmsTheLeaveAndTheLeaveEndsTheHover) {
  AttachedHost f(kMouse);
  ASSERT_TRUE(f.attached());
  RecordingElement& a = f.Add("a", {20, 40, 60, 30});
  f.Add("b", {120, 40, 60, 30});

  f.Mouse(WM_MOUSEMOVE, 30, 50);
  EXPECT_EQ(f.trail, (Trail{"a:ENTER", "onMouseEnter(a)", "a:MOUSEMOVE"}));
  EXPECT_EQ(f.host().input().hover(), &a);
  EXPECT_TRUE(f.host().input().trackingMouse()) << "the first move asks for the leave";
  f.Mouse(WM_MOUSEMOVE, 130, 50);
  EXPECT_EQ(f.trail, (Trail{"a:ENTER", "onMouseEnter(a)", "a:MOUSEMOVE", "a:LEAVE", "onMouseLeave(a)", "b:ENTER",
                            "onMouseEnter(b)", "b:MOUSEMOVE"}));
  f.Clear();

  PostMessageA(f.window(), WM_MOUSELEAVE, 0, 0);
  EXPECT_TRUE(MatchesSequence(f.Recorded(), {Exactly(WM_MOUSEMOVE, 0, MAKELPARAM(30, 50)),
                                             Exactly(WM_MOUSEMOVE, 0, MAKELPARAM(130, 50)), {WM_MOUSELEAVE}}));
  EXPECT_EQ(f.trail, (Trail{"b:LEAVE", "onMouseLeave(b)"}));
  EXPECT_EQ(f.host().input().hover(), nullptr);
  EXPECT_FALSE(f.host().input().trackingMouse());

  // The next move asks again and enters again.
  f.Clear();
  f.Mouse(WM_MOUSEMOVE, 30, 50);
  EXPECT_TRUE(f.host().input().trackingMouse());
  EXPECT_EQ(f.trail, (Trail{"a:ENTER", "onMouseEnter(a)", "a:MOUSEMOVE"}));
}

// The leave the system sends once the cursor has left the window, after
// the host asked for it. The system may move the mouse over the window
// once more on the way (late moves at the old point, each asking for a
// leave again): every leave it sends ends the hover with one leave event.
TEST(HostIntegrationMouse, TheSystemsLeaveArrivesOnceTheCursorHasLeftTheWindow) {
  AttachedHost f(kMouse);
  RecordingElement& a = f.Add("a", {20, 40, 60, 30});
  // Over every other test's window, so that only the cursor leaves it.
  SetWindowPos(f.window(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  SetCursorPos(kLeft + 30, kTop + 50);
  f.Mouse(WM_MOUSEMOVE, 30, 50);
  ASSERT_EQ(f.host().input().hover(), &a);
  ASSERT_TRUE(f.host().input().trackingMouse());
  PumpMessages();  // the system's own moves, if any, stay on a
  ASSERT_EQ(f.host().input().hover(), &a);
  f.Clear();
  f.Recorded();

  SetCursorPos(kLeft - 100, kTop - 100);
  ASSERT_TRUE(PumpUntil([&f] { return !f.host().input().trackingMouse(); })) << "no leave from the system";
  const DWORD settled = GetTickCount() + 600;  // longer than the system's hover time
  PumpUntil([settled] { return GetTickCount() > settled; });
  ASSERT_TRUE(PumpUntil([&f] { return !f.host().input().trackingMouse(); }));

  EXPECT_EQ(f.host().input().hover(), nullptr);
  ASSERT_GE(f.trail.size(), 2u);
  EXPECT_EQ(Trail(f.trail.end() - 2, f.trail.end()), (Trail{"a:LEAVE", "onMouseLeave(a)"}));
  const std::vector<RecordedMessage> seen = f.Recorded();
  ASSERT_FALSE(seen.empty());
  EXPECT_EQ(seen.back().message, static_cast<std::uint32_t>(WM_MOUSELEAVE));
  const auto leaves = std::count_if(seen.begin(), seen.end(),
                                    [](const RecordedMessage& m) { return m.message == WM_MOUSELEAVE; });
  EXPECT_EQ(std::count(f.trail.begin(), f.trail.end(), "onMouseLeave(a)"), leaves);
}

TEST(HostIntegrationMouse, APressTakesTheCaptureAndTheReleaseClicksOnlyOverThePressedElement) {
  const struct {
    const char* name;
    POINT release;
    Trail afterPress;
  } cases[] = {
      {"over the pressed element", {40, 60}, {"a:LBUTTONUP", "onLeftUp(a)", "a:CLICK", "onClick(a)"}},
      {"over another element", {130, 50}, {"a:MOUSEMOVE", "a:LBUTTONUP", "onLeftUp(a)"}},
      {"over a free spot", {250, 150}, {"a:MOUSEMOVE", "a:LBUTTONUP", "onLeftUp(a)"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    AttachedHost f(kMouse);
    RecordingElement& a = f.Add("a", {20, 40, 60, 30});
    f.Add("b", {120, 40, 60, 30});
    f.Mouse(WM_MOUSEMOVE, 30, 50);
    f.Mouse(WM_LBUTTONDOWN, 30, 50, kLeftButton);
    EXPECT_EQ(f.trail, (Trail{"a:ENTER", "onMouseEnter(a)", "a:MOUSEMOVE", "a:QUERYPRESS", "onLeftDown(a)",
                              "onLostFocus(0)", "a:SETFOCUS", "onGotFocus(a)", "a:LBUTTONDOWN"}));
    EXPECT_EQ(GetCapture(), f.window());
    EXPECT_EQ(GetFocus(), f.window()) << "the press gives the window the keyboard focus";
    EXPECT_EQ(f.host().input().focus(), &a);
    f.Clear();

    if (c.release.x != 40) f.Mouse(WM_MOUSEMOVE, c.release.x, c.release.y, kLeftButton);
    f.Mouse(WM_LBUTTONUP, c.release.x, c.release.y);
    EXPECT_EQ(f.trail, c.afterPress);
    for (const ElementEvent& e : f.log) {
      EXPECT_EQ(e.who, "a") << "only the pressed element hears of the capture";
      if (e.message == WM_LBUTTONUP || e.message == WM_MOUSEMOVE) {
        EXPECT_EQ(e.wParam, reinterpret_cast<WPARAM>(&a));
      }
    }
    EXPECT_NE(GetCapture(), f.window());
    EXPECT_FALSE(f.host().input().capturing());
    EXPECT_EQ(f.host().input().pressed(), nullptr);

    std::vector<ExpectedMessage> passedOn{Exactly(WM_MOUSEMOVE, 0, MAKELPARAM(30, 50)),
                                          Exactly(WM_LBUTTONDOWN, kLeftButton, MAKELPARAM(30, 50))};
    if (c.release.x != 40) passedOn.push_back(Exactly(WM_MOUSEMOVE, kLeftButton, MAKELPARAM(c.release.x, c.release.y)));
    passedOn.push_back(Exactly(WM_LBUTTONUP, 0, MAKELPARAM(c.release.x, c.release.y)));
    EXPECT_TRUE(MatchesSequence(f.Recorded(), passedOn)) << "every mouse message goes on to the window";
  }
}

TEST(HostIntegrationMouse, ADoubleClickComesBackAsAMarkedPressAndRaisesTheDoubleClick) {
  AttachedHost f(kMouse);
  RecordingElement& a = f.Add("a", {20, 40, 60, 30});
  RecordingElement& b = f.Add("b", {120, 40, 60, 30});
  f.Mouse(WM_LBUTTONDOWN, 30, 50, kLeftButton);
  f.Mouse(WM_LBUTTONUP, 30, 50);
  ASSERT_EQ(f.host().input().focus(), &a);
  f.Recorded();
  f.Clear();

  const LPARAM point = MAKELPARAM(130, 50);
  EXPECT_EQ(f.Send(WM_LBUTTONDBLCLK, kLeftButton, point), 0);
  EXPECT_EQ(f.trail, (Trail{"a:LEAVE", "onMouseLeave(a)", "b:QUERYPRESS", "onLeftDown(b)", "a:KILLFOCUS",
                            "onLostFocus(a)", "b:SETFOCUS", "onGotFocus(b)", "onDoubleClick(b)", "b:LBUTTONDOWN"}));
  EXPECT_EQ(f.Only("b", WM_LBUTTONDOWN).wParam, UIM_DBLCLK_MARKER);
  EXPECT_EQ(f.host().input().pressed(), &b);
  f.Mouse(WM_LBUTTONUP, 130, 50);
  EXPECT_EQ(f.Received("b", UIM_CLICK).size(), 1u) << "the release after a double click clicks too";
  EXPECT_TRUE(MatchesSequence(f.Recorded(), {Exactly(WM_LBUTTONDOWN, UIM_DBLCLK_MARKER, point), {WM_LBUTTONUP}}))
      << "the old procedure never sees the double click itself";
}

TEST(HostIntegrationMouse, TheRightButtonRaisesItsEventsForTheElementUnderTheMouse) {
  AttachedHost f(kMouse);
  f.Add("a", {20, 40, 60, 30});
  f.Mouse(WM_RBUTTONDOWN, 30, 50, MK_RBUTTON);
  f.Mouse(WM_RBUTTONUP, 30, 50);
  f.Mouse(WM_RBUTTONDOWN, 250, 150, MK_RBUTTON);
  f.Mouse(WM_RBUTTONUP, 250, 150);
  EXPECT_EQ(f.trail, (Trail{"onRightDown(a)", "a:RBUTTONDOWN", "onRightUp(a)", "a:RBUTTONUP", "a:LEAVE",
                            "onMouseLeave(a)", "onRightDown(0)", "onRightUp(0)"}));
  EXPECT_FALSE(f.host().input().capturing());
  EXPECT_EQ(f.host().input().focus(), nullptr) << "the right button moves no focus";
  EXPECT_TRUE(MatchesSequence(f.Recorded(), {{WM_RBUTTONDOWN}, {WM_RBUTTONUP}, {WM_RBUTTONDOWN}, {WM_RBUTTONUP}}));
}

TEST(HostIntegrationMouse, DuringTheFadeInTheMouseIsDroppedButStillPassedOn) {
  AttachedHost f(kMouse);
  RecordingElement& a = f.Add("a", {20, 40, 60, 30});
  f.host().DragMove(true);
  f.host().PaintSkin({}, false, RGB(40, 90, 160), 1);
  ASSERT_TRUE(f.host().Busy());

  f.Mouse(WM_MOUSEMOVE, 30, 50);
  f.Mouse(WM_LBUTTONDOWN, 30, 50, kLeftButton);
  f.Mouse(WM_LBUTTONUP, 30, 50);
  f.Mouse(WM_LBUTTONDOWN, 250, 150, kLeftButton);  // a free spot: no drag either
  f.Mouse(WM_RBUTTONDOWN, 30, 50, MK_RBUTTON);
  EXPECT_EQ(f.trail, Trail{});
  EXPECT_EQ(f.host().input().hover(), nullptr);
  EXPECT_EQ(f.host().input().focus(), nullptr);
  EXPECT_NE(GetCapture(), f.window());
  EXPECT_TRUE(MatchesSequence(f.Recorded(), {{WM_MOUSEMOVE},
                                             {WM_LBUTTONDOWN},
                                             {WM_LBUTTONUP},
                                             {WM_LBUTTONDOWN},
                                             {WM_RBUTTONDOWN}}));

  ASSERT_TRUE(PumpUntil([&f] { return !f.host().Busy(); })) << "the fade-in ends";
  f.Clear();
  f.Mouse(WM_MOUSEMOVE, 30, 50);
  EXPECT_EQ(f.trail, (Trail{"a:ENTER", "onMouseEnter(a)", "a:MOUSEMOVE"}));
  EXPECT_EQ(f.host().input().hover(), &a);
}

// --- the keyboard ---

const Watched kKeys = Only({WM_KEYDOWN, WM_SYSKEYDOWN});

TEST(HostIntegrationKeyboard, TabCyclesTheFocusableElementsPastTheCaptionAndWraps) {
  AttachedHost f(kKeys, AttachOptions{});  // the caption: title and close button come first in the list
  ASSERT_NE(f.host().caption().title(), nullptr);
  ASSERT_EQ(f.host().caption().buttons().size(), 1u);
  RecordingElement& a = f.Add("a", {20, 40, 60, 30});
  f.AddPassive(f.host(), "label", {20, 80, 60, 20});
  RecordingElement& b = f.Add("b", {120, 40, 60, 30});
  f.Add("hidden", {20, 110, 60, 30}).visible = 0;
  f.Add("disabled", {120, 110, 60, 30}).disabled = 1;

  const struct {
    UIElement* focus;
    Trail trail;
  } steps[] = {
      {&a, {"a:SETFOCUS"}},
      {&b, {"a:KEYDOWN", "a:KILLFOCUS", "b:SETFOCUS"}},
      {&a, {"b:KEYDOWN", "b:KILLFOCUS", "a:SETFOCUS"}},
  };
  for (const auto& step : steps) {
    f.Clear();
    f.Send(WM_KEYDOWN, VK_TAB, 1);
    EXPECT_EQ(f.trail, step.trail);
    EXPECT_EQ(f.host().input().focus(), step.focus);
    EXPECT_EQ(f.host().input().focusCue(), step.focus) << "Tab shows the focus frame";
  }
  EXPECT_TRUE(MatchesSequence(f.Recorded(), {Exactly(WM_KEYDOWN, VK_TAB, 1), Exactly(WM_KEYDOWN, VK_TAB, 1),
                                             Exactly(WM_KEYDOWN, VK_TAB, 1)}));
}

TEST(HostIntegrationKeyboard, EnterAndSpaceClickTheFocusedElementOtherKeysOnlyReachIt) {
  AttachedHost f(kKeys);
  f.Add("a", {20, 40, 60, 30});
  f.Send(WM_KEYDOWN, VK_TAB, 1);
  const struct {
    WPARAM key;
    Trail trail;
  } keys[] = {
      {VK_RETURN, {"a:KEYDOWN", "a:CLICK", "onClick(a)"}},
      {VK_SPACE, {"a:KEYDOWN", "a:CLICK", "onClick(a)"}},
      {'X', {"a:KEYDOWN"}},
  };
  for (const auto& k : keys) {
    f.Clear();
    f.Send(WM_KEYDOWN, k.key, 1);
    EXPECT_EQ(f.trail, k.trail) << "key " << k.key;
  }
  for (const ElementEvent& click : f.Received("a", UIM_CLICK)) EXPECT_EQ(click.wParam, 0u) << "not by the mouse";
}

TEST(HostIntegrationKeyboard, AnAccessKeyThatAButtonRegisteredClicksItThroughSysKeyDown) {
  AttachedHost f(kKeys);
  UIButton next;
  ASSERT_NE(next.Create(f.host(), 20, 40, 80, 26, "&Next"), nullptr);
  f.Name(&next, "next");
  RecordingElement& other = f.Add("other", {120, 40, 60, 30});
  EXPECT_EQ(f.Send(HostMessages().accessKey, other.Id(), 'N'), 1) << "as a button registers its key";
  ASSERT_EQ(f.host().input().accessKeys().size(), 2u);

  f.Send(WM_SYSKEYDOWN, 'N', kAltDown);
  EXPECT_EQ(f.trail, (Trail{"onClick(next)"})) << "the first entry with the key";
  f.Clear();
  next.Visible(0);
  f.Send(WM_SYSKEYDOWN, 'N', kAltDown);
  EXPECT_EQ(f.trail, (Trail{"other:CLICK", "onClick(other)"})) << "a hidden button is passed over";
  f.Clear();
  f.Send(WM_SYSKEYDOWN, 'Q', kAltDown);
  EXPECT_EQ(f.trail, Trail{});
  EXPECT_TRUE(MatchesSequence(f.Recorded(), {Exactly(WM_SYSKEYDOWN, 'N', kAltDown), Exactly(WM_SYSKEYDOWN, 'N', kAltDown),
                                             Exactly(WM_SYSKEYDOWN, 'Q', kAltDown)}));
  next.Destroy();
}

// --- attach, the fade-in and the caption ---

constexpr DWORD kBoxes = WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
constexpr int kCaptionedWidth = 400;
constexpr int kCaptionedHeight = 240;

// The caption from the window's styles: icon, title, close, maximise and
// minimise; alpha -1 an ordinary window, else a layered one without blur.
AttachOptions Captioned(int alpha) {
  AttachOptions options;
  options.alpha = alpha;
  options.blur = false;
  return options;
}

void NameCaptionButtons(AttachedHost& f) {
  const char* names[] = {"close", "maximise", "minimise"};
  ASSERT_EQ(f.host().caption().buttons().size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) f.Name(f.host().caption().buttons()[i].get(), names[i]);
}

// A left click at (x, y) through the window's messages.
void Click(AttachedHost& f, int x, int y) {
  f.Mouse(WM_MOUSEMOVE, x, y);
  f.Mouse(WM_LBUTTONDOWN, x, y, kLeftButton);
  f.Mouse(WM_LBUTTONUP, x, y);
}

// The bounding box of the window's region.
RECT RegionBox(HWND window) {
  RECT box{};
  HRGN region = CreateRectRgn(0, 0, 0, 0);
  if (GetWindowRgn(window, region) != ERROR) GetRgnBox(region, &box);
  DeleteObject(region);
  return box;
}

::testing::AssertionResult RegionBoxIs(HWND window, RECT expected) {
  const RECT box = RegionBox(window);
  if (EqualRect(&box, &expected)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "the region's box is {" << box.left << ", " << box.top << ", " << box.right
                                       << ", " << box.bottom << "}";
}

bool Contains(const Trail& trail, const std::string& entry) {
  return std::find(trail.begin(), trail.end(), entry) != trail.end();
}

// One push to a layered window: which surface, the host's state, and the
// surface's centre pixel (premultiplied ARGB).
struct Push {
  HDC dc = nullptr;
  bool busy = false;
  std::uint32_t centre = 0;
  int CentreAlpha() const { return static_cast<int>(centre >> 24); }
};

// The layered pushes and the animations' sleeps, recorded instead of
// reaching the screen and waiting, for as long as it lives.
class RecordedScreen {
 public:
  RecordedScreen() {
    current_ = this;
    previousPresenter_ = SetLayeredPresenter(&RecordingPresenter);
    AnimationSystem system;
    system.sleep = [this](int ms) { sleeps.push_back(ms); };
    previousSystem_ = SetAnimationSystem(system);
  }
  ~RecordedScreen() {
    SetAnimationSystem(previousSystem_);
    SetLayeredPresenter(previousPresenter_);
    current_ = nullptr;
  }
  RecordedScreen(const RecordedScreen&) = delete;
  RecordedScreen& operator=(const RecordedScreen&) = delete;

  std::vector<Push> pushes;
  std::vector<int> sleeps;

 private:
  static std::uint32_t Centre(HDC dc, HostSize size) {
    DIBSECTION section{};
    if (GetObjectA(GetCurrentObject(dc, OBJ_BITMAP), sizeof section, &section) != sizeof section ||
        section.dsBm.bmBits == nullptr) {
      return 0;
    }
    GdiFlush();
    const auto* bits = static_cast<const std::uint32_t*>(section.dsBm.bmBits);
    return bits[(size.height / 2) * size.width + size.width / 2];
  }
  static BOOL RecordingPresenter(HWND window, HDC dc, HostSize size) {
    const UIHost* host = HostOfWindow(window);
    current_->pushes.push_back(Push{dc, host != nullptr && host->Busy(), Centre(dc, size)});
    return TRUE;
  }

  static RecordedScreen* current_;
  LayeredPresenter previousPresenter_ = nullptr;
  AnimationSystem previousSystem_;
};
RecordedScreen* RecordedScreen::current_ = nullptr;

TEST(HostIntegrationCaption, AFadeInAfterAttachEndsOnTheSixthTickWithTheBackBufferPresented) {
  for (int alpha : {-1, 230}) {
    SCOPED_TRACE(alpha == -1 ? "opaque" : "layered");
    AttachedHost f(Only({}), Captioned(alpha), kBoxes, kCaptionedWidth, kCaptionedHeight);
    ASSERT_TRUE(f.attached());
    RecordedScreen screen;
    UIHost& host = f.host();
    const std::uint32_t before = host.surfaces().buffer().surface().Pixel(kCaptionedWidth / 2, kCaptionedHeight / 2);
    host.PaintSkin({}, false, RGB(40, 90, 160), 1);
    const std::uint32_t after = host.surfaces().buffer().surface().Pixel(kCaptionedWidth / 2, kCaptionedHeight / 2);
    ASSERT_NE(before, after);
    ASSERT_TRUE(host.Busy());
    EXPECT_EQ(host.surfaces().fadeInAlpha(), 0);
    EXPECT_TRUE(screen.pushes.empty()) << "nothing is shown before the first tick";

    // The window's own timer, tick by tick, through the window procedure.
    struct Tick {
      bool busy;
      int alpha;
      std::size_t pushes;
    };
    std::vector<Tick> ticks;
    const DWORD deadline = GetTickCount() + 3000;
    while (host.Busy() && GetTickCount() < deadline) {
      MSG message;
      if (!PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        Sleep(5);
        continue;
      }
      DispatchMessageA(&message);
      if (message.message == WM_TIMER && message.hwnd == f.window() &&
          message.wParam == reinterpret_cast<UINT_PTR>(&host)) {
        ticks.push_back(Tick{host.Busy(), host.surfaces().fadeInAlpha(), screen.pushes.size()});
      }
    }
    ASSERT_EQ(ticks.size(), 6u);
    for (std::size_t i = 0; i < 5; ++i) {
      EXPECT_TRUE(ticks[i].busy) << "tick " << i + 1;
      EXPECT_EQ(ticks[i].alpha, std::min(51 * static_cast<int>(i + 1), 255));
    }
    EXPECT_FALSE(ticks[5].busy) << "the sixth tick ends the fade-in";
    EXPECT_EQ(host.surfaces().animDC(), nullptr);
    EXPECT_FALSE(KillTimer(f.window(), reinterpret_cast<UINT_PTR>(&host))) << "the timer is gone";

    if (alpha == -1) {
      EXPECT_TRUE(screen.pushes.empty()) << "an ordinary window is painted, not pushed";
      continue;
    }
    // Each tick pushes the fade-in surface as the previous tick left it; the
    // last one then the back buffer, and the rebuilt window once more.
    ASSERT_EQ(ticks[5].pushes, 8u);
    for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(ticks[i].pushes, i + 1) << "one push per blending tick";
    for (std::size_t i = 0; i < 6; ++i) {
      EXPECT_NE(screen.pushes[i].dc, host.surfaces().bufferDC()) << "push " << i;
      EXPECT_TRUE(screen.pushes[i].busy);
    }
    EXPECT_EQ(screen.pushes[0].centre, before) << "the first push shows the window as it was";
    EXPECT_EQ(screen.pushes[5].centre, after) << "the last blend is the finished picture";
    for (std::size_t i = 6; i < 8; ++i) {
      EXPECT_EQ(screen.pushes[i].dc, host.surfaces().bufferDC());
      EXPECT_EQ(screen.pushes[i].centre, after);
    }
    EXPECT_FALSE(screen.pushes[7].busy) << "the rebuilt window, once the host is idle";
  }
}

TEST(HostIntegrationCaption, TheCloseButtonPlaysTheCloseAnimationAndHidesTheWindow) {
  for (int alpha : {-1, 230}) {
    SCOPED_TRACE(alpha == -1 ? "opaque" : "layered");
    AttachedHost f(Only({WM_CLOSE, WM_SHOWWINDOW}), Captioned(alpha), kBoxes, kCaptionedWidth, kCaptionedHeight);
    NameCaptionButtons(f);
    f.host().SetCloseAnimation(ANIM_FADE);
    RecordedScreen screen;
    std::size_t closeStarts = 0;
    std::size_t closeEnds = 0;
    bool closing = false;
    f.onHook = [&](UINT message, WPARAM, LPARAM) {
      if (message != WM_CLOSE) return;
      closing = true;
      closeStarts = screen.pushes.size();
    };
    f.onOwnProcedure = [&](UINT message) {
      if (message == WM_CLOSE) closeEnds = screen.pushes.size();
    };

    Click(f, 370, 15);
    EXPECT_EQ(f.trail, (Trail{"onMouseEnter(close)", "onLeftDown(close)", "onLeftUp(close)", "onClick(close)"}));
    EXPECT_FALSE(closing) << "the close is posted";
    EXPECT_TRUE(MatchesSequence(f.Recorded(), {Exactly(WM_SHOWWINDOW, FALSE, 0), {WM_CLOSE}}))
        << "hidden, then the close goes on to the window";
    ASSERT_TRUE(closing);
    EXPECT_FALSE(IsWindowVisible(f.window()));
    EXPECT_FALSE(f.host().Busy());

    // The fade: the window as it is, 15 fading frames, then nothing.
    ASSERT_EQ(closeEnds - closeStarts, 17u);
    const Push* frames = &screen.pushes[closeStarts];
    EXPECT_GT(frames[0].CentreAlpha(), 200);
    for (std::size_t i = 1; i < 17; ++i) EXPECT_TRUE(frames[i].busy) << "frame " << i;
    EXPECT_LT(frames[15].CentreAlpha(), frames[1].CentreAlpha());
    EXPECT_EQ(frames[16].CentreAlpha(), 0);
    EXPECT_EQ(screen.sleeps, std::vector<int>(15, 10));
    EXPECT_NE(GetWindowLongA(f.window(), GWL_EXSTYLE) & WS_EX_LAYERED, 0) << "left layered";
  }
}

// Left to the system, the close destroys the window, and the host lets it
// go on the way: also with the tooltip's tool above the host, whose
// procedure the close and the destruction then pass through.
TEST(HostIntegrationCaption, TheCloseButtonOfAWindowThatLeavesTheCloseToTheSystemDestroysIt) {
  for (bool withTool : {false, true}) {
    SCOPED_TRACE(withTool ? "with a tooltip tool" : "without a tooltip tool");
    AttachedHost f(Only({WM_DESTROY, WM_NCDESTROY}), Captioned(-1), kBoxes, kCaptionedWidth, kCaptionedHeight);
    NameCaptionButtons(f);
    f.host().SetCloseAnimation(ANIM_ZOOM);
    RecordedScreen screen;
    if (withTool) f.host().caption().buttons()[0]->TooltipText("Close");
    const HWND window = f.window();
    Click(f, 370, 15);
    ASSERT_TRUE(IsWindow(window));
    EXPECT_EQ(f.host().tooltip().tool().text, withTool ? "Close" : "");
    EXPECT_TRUE(MatchesSequence(f.Recorded(), {{WM_DESTROY}, {WM_NCDESTROY}}));
    EXPECT_FALSE(IsWindow(window));
    EXPECT_FALSE(f.host().Attached());
    EXPECT_EQ(f.host().caption().buttons().size(), 0u);
    EXPECT_EQ(screen.sleeps.size(), 15u) << "the close animation played first";
    PumpMessages();
  }
}

// The caption buttons' fades run on the window's own timers, through the
// window procedure, to their end.
TEST(HostIntegrationCaption, ACaptionButtonsFadeRunsOnTheWindowsTimerToItsEnd) {
  AttachedHost f(Only({}), Captioned(-1), kBoxes, kCaptionedWidth, kCaptionedHeight);
  CaptionButton& close = *f.host().caption().buttons()[0];
  ASSERT_EQ(close.Alpha(), 255) << "attach showed the buttons at once";
  f.Mouse(WM_MOUSEMOVE, 370, 15);
  EXPECT_EQ(close.state, STATE_HOVER);
  EXPECT_EQ(close.Alpha(), 102) << "the hover look fades in from here";
  ASSERT_TRUE(PumpUntil([&close] { return close.Alpha() == 255; }));
  EXPECT_FALSE(KillTimer(f.window(), close.Id())) << "the fade's timer stopped at its end";
}

TEST(HostIntegrationCaption, TheMaximiseAndMinimiseButtonsDoWhatTheyPost) {
  AttachedHost f(Only({}), Captioned(-1), kBoxes, kCaptionedWidth, kCaptionedHeight);
  NameCaptionButtons(f);
  UIHost& host = f.host();
  WorkArea work;
  GetWorkArea(work);

  Click(f, 340, 15);
  EXPECT_EQ(f.trail, (Trail{"onMouseEnter(maximise)", "onLeftDown(maximise)", "onLeftUp(maximise)",
                            "onClick(maximise)"}));
  PumpMessages();
  EXPECT_TRUE(Contains(f.trail, "window:SYSCOMMAND f030"));
  ASSERT_TRUE(IsZoomed(f.window()));
  EXPECT_EQ(host.surfaces().size(), (HostSize{work.width + 14, work.height + 14})) << "overhanging the work area";
  RECT r{};
  GetWindowRect(f.window(), &r);
  EXPECT_EQ(r.left, work.left - 7);
  EXPECT_EQ(r.top, work.top - 7);
  EXPECT_EQ(host.caption().buttons()[0]->rect.x, host.surfaces().size().width - 45) << "the caption follows the new width";
  EXPECT_EQ(host.caption().buttons()[1]->rect.x, host.surfaces().size().width - 73);
  // A rounded region's box leaves out one more pixel on the right and at
  // the bottom than the corners it was made from (5, 5, w - 4, h - 4).
  EXPECT_TRUE(RegionBoxIs(f.window(), RECT{5, 5, host.surfaces().size().width - 5, host.surfaces().size().height - 5}))
      << "a maximised window's region reaches one pixel further";

  // The same button restores a maximised window.
  f.Clear();
  Click(f, host.surfaces().size().width - 60, 15);
  PumpMessages();
  EXPECT_TRUE(Contains(f.trail, "onClick(maximise)"));
  EXPECT_TRUE(Contains(f.trail, "window:SYSCOMMAND f120"));
  EXPECT_FALSE(IsZoomed(f.window()));
  EXPECT_EQ(host.surfaces().size(), (HostSize{kCaptionedWidth, kCaptionedHeight}));
  EXPECT_EQ(host.caption().buttons()[0]->rect.x, kCaptionedWidth - 45);
  EXPECT_TRUE(RegionBoxIs(f.window(), RECT{6, 6, kCaptionedWidth - 6, kCaptionedHeight - 6}));

  // Minimise, once: an iconic window posts nothing more.
  f.Clear();
  Click(f, 310, 15);
  PumpMessages();
  EXPECT_TRUE(Contains(f.trail, "onClick(minimise)"));
  EXPECT_TRUE(Contains(f.trail, "window:SYSCOMMAND f020"));
  EXPECT_TRUE(IsIconic(f.window()));
  EXPECT_EQ(host.surfaces().size(), (HostSize{kCaptionedWidth, kCaptionedHeight})) << "a minimise is no new size";
  f.Clear();
  Click(f, 310, 15);
  PumpMessages();
  EXPECT_TRUE(Contains(f.trail, "onClick(minimise)"));
  EXPECT_FALSE(Contains(f.trail, "window:SYSCOMMAND f020"));
  ShowWindow(f.window(), SW_RESTORE);
  PumpMessages();
  EXPECT_EQ(host.surfaces().size(), (HostSize{kCaptionedWidth, kCaptionedHeight}));
}

TEST(HostIntegrationCaption, DragAndResizeStartTheSystemLoopsWhichTheHookSwallows) {
  AttachOptions options = Captioned(-1);
  options.resizable = true;
  AttachedHost f(Only({}), options, kBoxes, kCaptionedWidth, kCaptionedHeight);
  ASSERT_TRUE(f.host().skin().dragMove());
  f.AddPassive(f.host(), "label", {100, 100, 80, 20});
  const struct {
    const char* name;
    POINT at;
    Trail trail;
  } presses[] = {
      {"a free spot", {200, 150}, {"window:NCLBUTTONDOWN 2"}},
      {"a label", {120, 110}, {"label:QUERYPRESS", "window:NCLBUTTONDOWN 2", "label:LBUTTONDOWN"}},
      // The border takes the mouse from the element under it, quietly.
      {"the left border", {3, 150}, {"label:LEAVE", "window:SYSCOMMAND f001"}},
      {"the bottom right corner", {kCaptionedWidth - 3, kCaptionedHeight - 3}, {"window:SYSCOMMAND f008"}},
      {"the top border", {200, 3}, {"window:SYSCOMMAND f003"}},
  };
  for (const auto& p : presses) {
    f.Clear();
    f.Mouse(WM_LBUTTONDOWN, p.at.x, p.at.y, kLeftButton);
    EXPECT_EQ(f.trail, p.trail) << p.name;
    f.Mouse(WM_LBUTTONUP, p.at.x, p.at.y);
  }

  // A double click on the caption maximises for real; maximised, the
  // borders resize nothing and a press there drags.
  f.Clear();
  f.Send(WM_LBUTTONDBLCLK, kLeftButton, MAKELPARAM(15, 20));
  EXPECT_EQ(f.trail, (Trail{"window:NCLBUTTONDOWN 2"}));
  PumpMessages();
  EXPECT_TRUE(Contains(f.trail, "window:SYSCOMMAND f030"));
  ASSERT_TRUE(IsZoomed(f.window()));
  f.Clear();
  f.Mouse(WM_LBUTTONDOWN, 3, 150, kLeftButton);
  EXPECT_EQ(f.trail, (Trail{"window:NCLBUTTONDOWN 2"}));
  f.Mouse(WM_LBUTTONUP, 3, 150);
  f.Clear();
  f.Send(WM_LBUTTONDBLCLK, kLeftButton, MAKELPARAM(15, 20));
  PumpMessages();
  EXPECT_TRUE(Contains(f.trail, "window:SYSCOMMAND f120"));
  EXPECT_FALSE(IsZoomed(f.window()));
}

// --- resizing ---

TEST(HostIntegrationResize, ARealResizeRebuildsTheSurfacesOnceAndLaysTheCaptionOutAgain) {
  AttachedHost f(Only({WM_SIZE}), Captioned(-1), kBoxes, kCaptionedWidth, kCaptionedHeight);
  UIHost& host = f.host();
  std::vector<HostSize> changes;
  std::vector<HostSize> paints;
  host.SetSizeChangedHandler([&changes](HWND, int w, int h) { changes.push_back(HostSize{w, h}); });
  host.SetBackgroundDrawnHandler([&paints](HWND, GpGraphics*, int w, int h) { paints.push_back(HostSize{w, h}); });
  const HBITMAP before = host.surfaces().bufferDib();

  SetWindowPos(f.window(), nullptr, 0, 0, 520, 260, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  EXPECT_EQ(changes, (std::vector<HostSize>{{520, 260}}));
  EXPECT_EQ(paints, (std::vector<HostSize>{{520, 260}})) << "one new skin";
  EXPECT_EQ(host.surfaces().size(), (HostSize{520, 260}));
  EXPECT_NE(host.surfaces().bufferDib(), before);
  for (HBITMAP surface : {host.surfaces().bufferDib(), host.surfaces().cacheDib()}) {
    BITMAP bitmap{};
    ASSERT_NE(GetObjectA(surface, sizeof bitmap, &bitmap), 0);
    EXPECT_EQ(bitmap.bmWidth, 520);
    EXPECT_EQ(bitmap.bmHeight, 260);
  }
  const int buttonX[] = {475, 447, 419};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(host.caption().buttons()[i]->rect.x, buttonX[i]) << "button " << i;
    EXPECT_EQ(host.caption().buttons()[i]->rect.y, 7);
  }
  const RectF title = host.caption().title()->rect;
  EXPECT_EQ(title.x, 29);
  EXPECT_EQ(title.width, 419 - 29) << "the title ends where the buttons begin";
  const std::vector<RecordedMessage> sizes = f.Recorded();
  ASSERT_FALSE(sizes.empty());
  EXPECT_TRUE(std::any_of(sizes.begin(), sizes.end(), [](const RecordedMessage& m) {
    return m.wParam == SIZE_RESTORED && m.lParam == MAKELPARAM(520, 260);
  })) << "the window's own procedure has the size too";

  // The same size again: nothing is rebuilt.
  SetWindowPos(f.window(), nullptr, 0, 0, 520, 260, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
  f.Send(WM_SIZE, SIZE_RESTORED, MAKELPARAM(520, 260));
  EXPECT_EQ(changes.size(), 1u);
  EXPECT_EQ(paints.size(), 1u);
}

// --- letting the window go ---


TEST(HostIntegrationDestroy, DestroyingTheWindowMidFadeInWithATooltipAndRepaintsWaitingLeavesNothingBehind) {
  for (int alpha : {-1, 230}) {
    SCOPED_TRACE(alpha == -1 ? "opaque" : "layered");
    AttachedHost f(Only({WM_DESTROY, WM_NCDESTROY}), Captioned(alpha), kBoxes, kCaptionedWidth, kCaptionedHeight);
    UIHost& host = f.host();
    RecordingElement& a = f.Add("a", {20, 60, 60, 30});
    RecordingElement& b = f.Add("b", {120, 60, 60, 30});
    a.TooltipText("a tip");
    f.Mouse(WM_MOUSEMOVE, 30, 70);  // the tooltip's tool goes onto a
    ASSERT_EQ(host.tooltip().tool().text, "a tip");
    const HWND tooltip = host.tooltip().window();
    a.Invalidate();
    b.Repaint();
    host.PaintSkin({}, false, RGB(40, 90, 160), 1);
    ASSERT_TRUE(host.Busy());

    HANDLE propertyAtDestroy = reinterpret_cast<HANDLE>(1);
    f.onOwnProcedure = [&](UINT message) {
      if (message == WM_DESTROY) propertyAtDestroy = GetPropA(f.window(), kHostWindowProperty);
    };
    const HWND window = f.window();
    const void* thunkCode = host.subclass().thunk()->code();
    AccessViolations crashes;
    ASSERT_TRUE(DestroyWindow(window));
    EXPECT_FALSE(IsWindow(window));
    EXPECT_TRUE(MatchesSequence(f.Recorded(), {{WM_DESTROY}, {WM_NCDESTROY}}));
    EXPECT_EQ(propertyAtDestroy, nullptr) << "the property is gone";
    MEMORY_BASIC_INFORMATION thunkMemory{};
    VirtualQuery(thunkCode, &thunkMemory, sizeof thunkMemory);
    EXPECT_EQ(thunkMemory.State, static_cast<DWORD>(MEM_FREE)) << "the thunk, after the window's last message";
    EXPECT_FALSE(host.Attached());
    EXPECT_FALSE(host.Busy());
    EXPECT_EQ(host.tooltip().window(), nullptr);
    EXPECT_FALSE(IsWindow(tooltip));
    EXPECT_EQ(a.Cell(), nullptr);
    EXPECT_EQ(b.Cell(), nullptr);
    EXPECT_EQ(host.surfaces().animDC(), nullptr);
    EXPECT_EQ(host.surfaces().bufferDC(), nullptr);
    PumpMessages();  // whatever was still posted to the window
    f.LetHostGo();
    EXPECT_EQ(crashes.count(), 0);
  }
}

TEST(HostIntegrationDestroy, AHostLetGoDuringItsFadeInLeavesNoTimerOnTheWindow) {
  AttachedHost f(Only({WM_TIMER}), Captioned(-1), kBoxes, kCaptionedWidth, kCaptionedHeight);
  f.host().PaintSkin({}, false, RGB(40, 90, 160), 1);
  ASSERT_TRUE(f.host().Busy());
  f.LetHostGo();
  EXPECT_EQ(GetWindowLongPtrA(f.window(), GWLP_WNDPROC), reinterpret_cast<LONG_PTR>(f.ownProcedure()));
  EXPECT_EQ(GetPropA(f.window(), kHostWindowProperty), nullptr);
  const DWORD until = GetTickCount() + 300;  // six ticks of the fade-in
  PumpUntil([until] { return GetTickCount() > until; });
  EXPECT_TRUE(MatchesSequence(f.Recorded(), {})) << "no fade-in tick reaches the window any more";
}

// Once its last subclass has gone, comctl32 hands the window back to the
// procedure beneath, after the message it was running: a subclass above
// the thunk that does the same at WM_DESTROY brings WM_NCDESTROY back
// through the thunk of a detached host. The owner frees its host there, as
// owners of per-window state do; nothing may touch the host afterwards.
WNDPROC procedureBeneath = nullptr;
LRESULT CALLBACK HandingBackSubclass(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  const LRESULT result = CallWindowProcA(procedureBeneath, window, message, wParam, lParam);
  if (message == WM_DESTROY) SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(procedureBeneath));
  return result;
}

TEST(HostIntegrationDestroy, AnOwnerMayFreeItsHostAtTheLastMessageThatTheThunkPassesOn) {
  AttachedHost f(Only({WM_DESTROY, WM_NCDESTROY}));
  const HWND window = f.window();
  procedureBeneath = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&HandingBackSubclass)));
  bool freed = false;
  f.onOwnProcedure = [&f, &freed](UINT message) {
    if (message != WM_NCDESTROY) return;
    f.LetHostGo();
    freed = true;
  };
  AccessViolations crashes;
  ASSERT_TRUE(DestroyWindow(window));
  EXPECT_TRUE(freed);
  EXPECT_EQ(crashes.count(), 0);
  EXPECT_TRUE(MatchesSequence(f.Recorded(), {{WM_DESTROY}, {WM_NCDESTROY}}));
}

// --- the host survives what its callers may do ---

// comctl32's subclass above the thunk that removes itself at WM_DESTROY:
// comctl32 hands the window back to the procedure beneath it (the thunk)
// once WM_DESTROY is over, so WM_NCDESTROY comes through the thunk.
LRESULT CALLBACK SelfRemovingSubclass(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                      DWORD_PTR) {
  if (message == WM_DESTROY) RemoveWindowSubclass(window, &SelfRemovingSubclass, id);
  return DefSubclassProc(window, message, wParam, lParam);
}

TEST(HostIntegrationDestroy, AnOwnerFreeingItsHostAtWmDestroyUnderASelfRemovingSubclassLeavesALiveThunk) {
  AttachedHost f(Only({WM_DESTROY, WM_NCDESTROY}));
  const HWND window = f.window();
  ASSERT_TRUE(SetWindowSubclass(window, &SelfRemovingSubclass, 1, 0));
  const void* thunkCode = f.host().subclass().thunk()->code();
  f.onOwnProcedure = [&f](UINT message) {
    if (message == WM_DESTROY) f.LetHostGo();  // as owners of per-window state do
  };
  AccessViolations crashes;
  ASSERT_TRUE(DestroyWindow(window));
  EXPECT_EQ(crashes.count(), 0) << "nothing called freed code";
  EXPECT_TRUE(MatchesSequence(f.Recorded(), {{WM_DESTROY}, {WM_NCDESTROY}}))
      << "WM_NCDESTROY went through the thunk to the window's own procedure";
  MEMORY_BASIC_INFORMATION memory{};
  VirtualQuery(thunkCode, &memory, sizeof memory);
  EXPECT_EQ(memory.State, static_cast<DWORD>(MEM_FREE)) << "freed after the window's last message";
}

// A subclass that stays above the thunk (and removes itself at
// WM_NCDESTROY, as careful subclassing code does): the host letting the
// window go never cuts it out of the window's chain.
struct StayingSubclass {
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                    DWORD_PTR data) {
    auto* self = reinterpret_cast<StayingSubclass*>(data);
    self->seen.push_back(message);
    if (message == WM_NCDESTROY) RemoveWindowSubclass(window, &StayingSubclass::Procedure, id);
    return DefSubclassProc(window, message, wParam, lParam);
  }
  bool Saw(UINT message) const { return std::find(seen.begin(), seen.end(), message) != seen.end(); }
  std::vector<UINT> seen;
};

TEST(HostIntegrationDestroy, ASubclassAboveTheThunkStaysInTheChainUpToTheWindowsLastMessage) {
  constexpr UINT kProbe = WM_APP + 31;
  for (bool freeHostFirst : {false, true}) {
    SCOPED_TRACE(freeHostFirst ? "the host freed while the window lives" : "the window destroyed");
    AttachedHost f(Only({kProbe, WM_DESTROY, WM_NCDESTROY}));
    const HWND window = f.window();
    StayingSubclass subclass;
    ASSERT_TRUE(SetWindowSubclass(window, &StayingSubclass::Procedure, 7, reinterpret_cast<DWORD_PTR>(&subclass)));
    AccessViolations crashes;
    if (freeHostFirst) {
      f.LetHostGo();
      subclass.seen.clear();
      SendMessageA(window, kProbe, 0, 0);
      EXPECT_TRUE(subclass.Saw(kProbe)) << "later messages still pass the subclass";
    }
    ASSERT_TRUE(DestroyWindow(window));
    EXPECT_TRUE(subclass.Saw(WM_DESTROY));
    EXPECT_TRUE(subclass.Saw(WM_NCDESTROY)) << "the subclass sees the last message and can remove itself";
    EXPECT_EQ(crashes.count(), 0);
    const std::vector<RecordedMessage> own = f.Recorded();
    ASSERT_GE(own.size(), 2u);
    EXPECT_EQ(own[own.size() - 2].message, static_cast<std::uint32_t>(WM_DESTROY));
    EXPECT_EQ(own.back().message, static_cast<std::uint32_t>(WM_NCDESTROY));
  }
}

// What lets the host go from inside a call of its own: its owner frees it,
// or destroys its window.
enum class LetGo { kFree, kDestroyWindow };

// One window message of an input: a mouse message at (x, y), a key, a new
// window size (WM_SIZE: x by y), or a repaint of a's rectangle that the
// host composes (kRepaint).
constexpr UINT kRepaint = WM_APP + 40;
struct Step {
  UINT message;
  int x = 0;
  int y = 0;
  WPARAM wParam = 0;
};
Step MoveTo(int x, int y) { return {WM_MOUSEMOVE, x, y, 0}; }
Step Down(int x, int y) { return {WM_LBUTTONDOWN, x, y, kLeftButton}; }
Step Up(int x, int y) { return {WM_LBUTTONUP, x, y, 0}; }

void Play(AttachedHost& f, const std::vector<Step>& steps) {
  for (const Step& step : steps) {
    if (!IsWindow(f.window())) return;
    if (step.message == WM_SIZE) {
      SetWindowPos(f.window(), nullptr, 0, 0, step.x, step.y, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    } else if (step.message == WM_KEYDOWN) {
      f.Send(WM_KEYDOWN, step.wParam, 1);
    } else if (step.message == kRepaint) {
      PostInvalidateRect(f.window(), f.host().PendingRepaints(), RectF{20, 40, 60, 30}, REPAINT_QUEUED);
      PumpMessages();
    } else {
      f.Mouse(step.message, step.x, step.y, step.wParam);
    }
  }
}

// Where a case lets the host go: arms the host (or element a) to call
// letItGo from one of the caller's routines.
using LetGoPlace = std::function<void(UIHost& host, RecordingElement& a, const std::function<void()>& letItGo)>;

// Sets the host's routine for event through its own setter.
void SetEventHandler(UIHost& host, HostEvent event, ElementEventHandler handler) {
  using Setter = void (UIHost::*)(ElementEventHandler);
  // In the order of HostEvent.
  static const Setter setters[kHostEventCount] = {
      &UIHost::SetLeftDownHandler,   &UIHost::SetLeftUpHandler,     &UIHost::SetClickHandler,
      &UIHost::SetDoubleClickHandler, &UIHost::SetRightDownHandler, &UIHost::SetRightUpHandler,
      &UIHost::SetMouseEnterHandler, &UIHost::SetMouseLeaveHandler, &UIHost::SetGotFocusHandler,
      &UIHost::SetLostFocusHandler};
  (host.*setters[static_cast<std::size_t>(event)])(std::move(handler));
}

LetGoPlace AtEvent(HostEvent event) {
  return [event](UIHost& host, RecordingElement&, const std::function<void()>& letItGo) {
    const ElementEventHandler noted = host.hooks().event(event);
    SetEventHandler(host, event, [noted, letItGo](HWND w, UIElement* e, WPARAM wp, LPARAM lp, int type) {
      noted(w, e, wp, lp, type);
      letItGo();
    });
  };
}

LetGoPlace AtElementMessage(UINT trigger) {
  return [trigger](UIHost&, RecordingElement& a, const std::function<void()>& letItGo) {
    const auto noted = a.onMessage;
    a.onMessage = [noted, trigger, letItGo](RecordingElement& self, UINT m, WPARAM wp, LPARAM lp, LRESULT& r) {
      noted(self, m, wp, lp, r);
      if (m == trigger) letItGo();
    };
  };
}

struct LetGoCase {
  const char* name;
  LetGoPlace place;
  std::vector<Step> scene;  // the input before, letting nothing go
  std::vector<Step> input;  // the input during which the host goes
};

TEST(HostIntegrationLetGo, AHostLetGoFromAnyCallerCodeIsNotTouchedAgain) {
  const LetGoPlace atSizeChanged = [](UIHost& host, RecordingElement&, const std::function<void()>& letItGo) {
    host.SetSizeChangedHandler([letItGo](HWND, int, int) { letItGo(); });
  };
  const LetGoPlace atBackgroundDrawn = [](UIHost& host, RecordingElement&, const std::function<void()>& letItGo) {
    host.SetBackgroundDrawnHandler([letItGo](HWND, GpGraphics*, int, int) { letItGo(); });
  };
  // a at (20, 40, 60, 30), b at (120, 40, 60, 30).
  const LetGoCase cases[] = {
      {"onLeftDown", AtEvent(HostEvent::LeftDown), {}, {Down(30, 50)}},
      {"onLostFocus", AtEvent(HostEvent::LostFocus), {}, {Down(30, 50)}},
      {"onGotFocus", AtEvent(HostEvent::GotFocus), {}, {Down(30, 50)}},
      {"onDoubleClick", AtEvent(HostEvent::DoubleClick), {}, {{WM_LBUTTONDBLCLK, 30, 50, kLeftButton}}},
      {"onLeftUp", AtEvent(HostEvent::LeftUp), {Down(30, 50)}, {Up(30, 50)}},
      {"onClick", AtEvent(HostEvent::Click), {Down(30, 50)}, {Up(30, 50)}},
      {"onMouseEnter", AtEvent(HostEvent::MouseEnter), {}, {MoveTo(30, 50)}},
      {"onMouseLeave", AtEvent(HostEvent::MouseLeave), {MoveTo(30, 50)}, {MoveTo(130, 50)}},
      {"onRightDown", AtEvent(HostEvent::RightDown), {}, {{WM_RBUTTONDOWN, 30, 50, MK_RBUTTON}}},
      {"onRightUp", AtEvent(HostEvent::RightUp), {}, {{WM_RBUTTONUP, 30, 50, 0}}},
      {"size changed", atSizeChanged, {}, {{WM_SIZE, 340, 220}}},
      {"background drawn", atBackgroundDrawn, {}, {{WM_SIZE, 340, 220}}},
      {"a:QUERYPRESS", AtElementMessage(UIM_QUERYPRESS), {}, {Down(30, 50)}},
      {"a:SETFOCUS", AtElementMessage(UIM_SETFOCUS), {}, {Down(30, 50)}},
      {"a:KILLFOCUS", AtElementMessage(UIM_KILLFOCUS), {Down(30, 50), Up(30, 50)}, {Down(130, 50)}},
      {"a:LBUTTONDOWN", AtElementMessage(WM_LBUTTONDOWN), {}, {Down(30, 50)}},
      {"a:LBUTTONUP of its press", AtElementMessage(WM_LBUTTONUP), {Down(30, 50)}, {Up(30, 50)}},
      {"a:CLICK", AtElementMessage(UIM_CLICK), {Down(30, 50)}, {Up(30, 50)}},
      {"a:MOUSEENTER", AtElementMessage(UIM_MOUSEENTER), {}, {MoveTo(30, 50)}},
      {"a:MOUSELEAVE", AtElementMessage(UIM_MOUSELEAVE), {MoveTo(30, 50)}, {MoveTo(130, 50)}},
      {"a:RBUTTONUP", AtElementMessage(WM_RBUTTONUP), {}, {{WM_RBUTTONUP, 30, 50, 0}}},
      {"a:KEYDOWN (Tab)", AtElementMessage(WM_KEYDOWN), {Down(30, 50), Up(30, 50)}, {{WM_KEYDOWN, 0, 0, VK_TAB}}},
      {"a:CUSTOMDRAW", AtElementMessage(UIM_CUSTOMDRAW), {}, {{kRepaint}}},
  };
  const UINT invalidate = HostMessages().invalidate;
  for (LetGo way : {LetGo::kFree, LetGo::kDestroyWindow}) {
    for (const LetGoCase& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (way == LetGo::kFree ? ", host freed" : ", window destroyed"));
      AttachedHost f(Only({WM_MOUSEMOVE, WM_LBUTTONDOWN, WM_LBUTTONUP, WM_RBUTTONDOWN, WM_RBUTTONUP, WM_KEYDOWN,
                           WM_SIZE, invalidate}));
      UIHost& host = f.host();
      RecordingElement& a = f.Add("a", {20, 40, 60, 30});
      f.Add("b", {120, 40, 60, 30});
      bool armed = false;
      bool letGo = false;
      const HWND window = f.window();
      c.place(host, a, [&] {
        if (!armed || letGo) return;
        letGo = true;
        if (way == LetGo::kFree) {
          f.LetHostGo();
        } else {
          DestroyWindow(window);
        }
      });
      Play(f, c.scene);
      f.Recorded();
      armed = true;
      AccessViolations crashes;
      Play(f, c.input);
      ASSERT_TRUE(letGo) << "the case lets the host go";
      EXPECT_EQ(crashes.count(), 0);
      if (way == LetGo::kFree) {
        EXPECT_TRUE(f.UntouchedSinceItWent()) << "nothing wrote into the host after it had gone";
        const std::vector<RecordedMessage> own = f.Recorded();
        ASSERT_FALSE(own.empty());
        UINT last = c.input.back().message;
        if (last == WM_LBUTTONDBLCLK) last = WM_LBUTTONDOWN;  // comes back as a marked press
        if (last == kRepaint) last = invalidate;
        EXPECT_EQ(own.back().message, static_cast<std::uint32_t>(last))
            << "still passed on to the window's own procedure";
      } else {
        EXPECT_FALSE(IsWindow(window));
        EXPECT_FALSE(host.Attached());
        EXPECT_FALSE(host.input().capturing()) << "a window gone holds no press";
        EXPECT_EQ(host.input().pressed(), nullptr);
        EXPECT_EQ(host.input().hover(), nullptr);
        EXPECT_EQ(host.input().focus(), nullptr);
        EXPECT_NE(GetCapture(), window);
      }
    }
  }
}

TEST(HostIntegrationLetGo, APressedElementThatDestroysItselfOnTheReleaseGetsNoLeftUpAndNoClick) {
  AttachedHost f(kMouse);
  RecordingElement& a = f.Add("a", {20, 40, 60, 30});
  const auto noted = a.onMessage;
  a.onMessage = [noted](RecordingElement& self, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& answer) {
    noted(self, message, wParam, lParam, answer);
    if (message == WM_LBUTTONUP) self.Destroy();
  };
  f.Mouse(WM_LBUTTONDOWN, 30, 50, kLeftButton);
  ASSERT_TRUE(f.host().input().capturing());
  f.Clear();
  f.Mouse(WM_LBUTTONUP, 30, 50);
  EXPECT_EQ(f.trail, (Trail{"a:LBUTTONUP"})) << "no event names an element that has gone, nor no element";
  EXPECT_FALSE(f.host().input().capturing());
  EXPECT_EQ(f.host().input().pressed(), nullptr);
  EXPECT_NE(GetCapture(), f.window());
}

// An owner that frees its host when one of its elements is destroyed (a
// routine bound to UIN_DESTROYED) frees it while the host lets its window
// go: the host stops there, touches nothing of itself, and the window keeps
// nothing that names it.
TEST(HostIntegrationLetGo, AHostFreedFromAnElementsDestroyedRoutineWhileItLetsGoIsNotTouchedAgain) {
  for (bool destroyWindow : {true, false}) {
    SCOPED_TRACE(destroyWindow ? "the window destroyed" : "the host detached");
    AttachedHost f(Only({WM_DESTROY, WM_NCDESTROY}));
    RecordingElement& a = f.Add("a", {20, 40, 60, 30});
    f.Add("b", {120, 40, 60, 30});
    const HWND window = f.window();
    bool freed = false;
    a.Bind(UIN_DESTROYED, [&f, &freed](ElementParent, UIElement*, UINT, WPARAM, LPARAM) {
      if (freed) return;  // told once only: a second call would free it twice
      freed = true;
      f.LetHostGo();
    });
    HANDLE propertyAtLastMessage = reinterpret_cast<HANDLE>(1);
    f.onOwnProcedure = [&](UINT message) {
      if (message == WM_NCDESTROY) propertyAtLastMessage = GetPropA(window, kHostWindowProperty);
    };
    AccessViolations crashes;
    if (destroyWindow) {
      ASSERT_TRUE(DestroyWindow(window));
      EXPECT_EQ(propertyAtLastMessage, nullptr) << "no property names the freed host";
    } else {
      f.host().Detach();
      EXPECT_EQ(GetPropA(window, kHostWindowProperty), nullptr) << "no property names the freed host";
      EXPECT_EQ(GetWindowLongPtrA(window, GWLP_WNDPROC), reinterpret_cast<LONG_PTR>(f.ownProcedure()));
    }
    ASSERT_TRUE(freed);
    EXPECT_EQ(crashes.count(), 0);
    EXPECT_TRUE(f.UntouchedSinceItWent()) << "nothing wrote into the host after it had gone";
    for (const char* name : {"a", "b"}) {
      EXPECT_EQ(f.Received(name, UIN_DESTROYED).size(), 1u) << name << " is told once that it is destroyed";
    }
    EXPECT_NE(GetCapture(), window);
  }
}

// Showing a window sends it messages its owner's hook sees: an owner that
// frees the host there ends the show; no frame is played or pushed from a
// host that has gone, and nothing writes into it.
TEST(HostIntegrationLetGo, AHostFreedWhileItsWindowIsShownPlaysNoMoreOfTheShow) {
  for (int alpha : {-1, 230}) {
    SCOPED_TRACE(alpha == -1 ? "opaque" : "layered");
    AttachedHost f(Only({WM_SHOWWINDOW}), Captioned(alpha), kBoxes, kCaptionedWidth, kCaptionedHeight);
    ShowWindow(f.window(), SW_HIDE);
    RecordedScreen screen;
    std::size_t pushesBeforeShow = 0;
    bool freed = false;
    f.onHook = [&](UINT message, WPARAM wParam, LPARAM) {
      if (message != WM_SHOWWINDOW || wParam == FALSE || freed) return;
      freed = true;
      pushesBeforeShow = screen.pushes.size();
      f.LetHostGo();
    };
    AccessViolations crashes;
    f.host().ShowAnimated(ANIM_FADE, 200);
    ASSERT_TRUE(freed);
    EXPECT_EQ(crashes.count(), 0);
    EXPECT_TRUE(f.UntouchedSinceItWent()) << "nothing wrote into the host after it had gone";
    EXPECT_EQ(screen.pushes.size(), pushesBeforeShow) << "no frame after the host went";
    EXPECT_TRUE(screen.sleeps.empty()) << "no frame waited for";
    EXPECT_TRUE(IsWindowVisible(f.window()));
    EXPECT_EQ(GetWindowLongA(f.window(), GWL_EXSTYLE) & WS_EX_LAYERED, alpha == -1 ? 0 : WS_EX_LAYERED)
        << "an opaque window is ordinary again";
  }
}

// A click's code may run a loop of its own (a menu, a message box) in which
// the user clicks again: the press that clicked has ended by then.
TEST(HostIntegrationMouse, AClickRaisedAfterItsPressHasEndedLetsALoopInOnClickTakeTheNextClick) {
  const struct {
    const char* name;
    std::vector<Step> next;
    Trail nested;
  } cases[] = {
      {"on another element",
       {MoveTo(130, 50), Down(130, 50), Up(130, 50)},
       {"a:LEAVE", "onMouseLeave(a)", "b:ENTER", "onMouseEnter(b)", "b:MOUSEMOVE", "b:QUERYPRESS", "onLeftDown(b)",
        "a:KILLFOCUS", "onLostFocus(a)", "b:SETFOCUS", "onGotFocus(b)", "b:LBUTTONDOWN", "b:LBUTTONUP",
        "onLeftUp(b)", "b:CLICK", "onClick(b)"}},
      {"on the same element",
       {Down(30, 50), Up(30, 50)},
       {"a:QUERYPRESS", "onLeftDown(a)", "a:LBUTTONDOWN", "a:LBUTTONUP", "onLeftUp(a)", "a:CLICK", "onClick(a)"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    AttachedHost f(kMouse);
    f.Add("a", {20, 40, 60, 30});
    f.Add("b", {120, 40, 60, 30});
    UIHost& host = f.host();
    struct {
      bool capturing = true;
      UIElement* pressed = nullptr;
      HWND capture = nullptr;
    } atClick;
    bool inLoop = false;
    const ElementEventHandler noted = host.hooks().event(HostEvent::Click);
    host.SetClickHandler([&](HWND w, UIElement* e, WPARAM wp, LPARAM lp, int type) {
      noted(w, e, wp, lp, type);
      if (inLoop) return;
      inLoop = true;
      atClick = {host.input().capturing(), host.input().pressed(), GetCapture()};
      // The loop takes the user's next click.
      for (const Step& step : c.next) PostMessageA(f.window(), step.message, step.wParam, MAKELPARAM(step.x, step.y));
      PumpMessages();
    });
    f.Mouse(WM_MOUSEMOVE, 30, 50);
    f.Mouse(WM_LBUTTONDOWN, 30, 50, kLeftButton);
    f.Clear();
    f.Mouse(WM_LBUTTONUP, 30, 50);
    ASSERT_TRUE(inLoop);
    EXPECT_FALSE(atClick.capturing) << "the press has ended when the click is raised";
    EXPECT_EQ(atClick.pressed, nullptr);
    EXPECT_NE(atClick.capture, f.window());
    Trail expected{"a:LBUTTONUP", "onLeftUp(a)", "a:CLICK", "onClick(a)"};
    expected.insert(expected.end(), c.nested.begin(), c.nested.end());
    EXPECT_EQ(f.trail, expected);
    EXPECT_FALSE(host.input().capturing());
  }
}

// The capture a press holds may be taken away without the window being
// deactivated: the press then ends as on deactivation, without a click.
TEST(HostIntegrationMouse, APressWhoseCaptureIsTakenAwayEndsAndTheNextWholeClickCounts) {
  const struct {
    const char* name;
    std::function<void(AttachedHost&, HWND other)> takeAway;
  } cases[] = {
      {"WM_CANCELMODE", [](AttachedHost& f, HWND) { f.Send(WM_CANCELMODE); }},
      {"another window takes the capture", [](AttachedHost&, HWND other) { SetCapture(other); }},
      {"someone else releases the capture", [](AttachedHost&, HWND) { ReleaseCapture(); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    AttachedHost f(kMouse);
    f.Add("a", {20, 40, 60, 30});
    f.Add("b", {120, 40, 60, 30});
    HostTestWindow other(WS_POPUP, 0, 0, 0, 40, 40);
    f.Mouse(WM_MOUSEMOVE, 30, 50);
    f.Mouse(WM_LBUTTONDOWN, 30, 50, kLeftButton);
    ASSERT_EQ(GetCapture(), f.window());
    f.Clear();

    c.takeAway(f, other.get());
    EXPECT_FALSE(f.host().input().capturing());
    EXPECT_EQ(f.host().input().pressed(), nullptr);
    EXPECT_EQ(f.trail, Trail{}) << "no onLeftUp, no click";

    f.Mouse(WM_MOUSEMOVE, 130, 50);
    f.Mouse(WM_LBUTTONDOWN, 130, 50, kLeftButton);
    f.Mouse(WM_LBUTTONUP, 130, 50);
    EXPECT_EQ(f.Received("b", UIM_CLICK).size(), 1u) << "the next whole click is not swallowed";
    EXPECT_TRUE(f.Received("a", UIM_CLICK).empty());
    EXPECT_FALSE(f.host().input().capturing());
    if (GetCapture() == other.get()) ReleaseCapture();
  }
}

// A press moves the keyboard focus to the host's window; the window that
// had it hears so once, from the system.
TEST(HostIntegrationMouse, APressTellsTheWindowThatHadTheFocusOnceThatItLostIt) {
  const struct {
    const char* name;
    POINT at;
  } presses[] = {{"on an element", {30, 50}}, {"on a free spot", {250, 150}}};
  for (const auto& p : presses) {
    SCOPED_TRACE(p.name);
    AttachedHost f(kMouse);
    f.Add("a", {20, 40, 60, 30});
    MessageRecorder focused("FocusOwnerRecorder", nullptr, "focus owner", 100, 100);
    focused.RecordOnly(Only({WM_KILLFOCUS}));
    ShowWindow(focused.Handle(), SW_SHOW);
    SetFocus(focused.Handle());
    ASSERT_EQ(GetFocus(), focused.Handle());
    focused.Take();

    f.Mouse(WM_LBUTTONDOWN, p.at.x, p.at.y, kLeftButton);
    EXPECT_EQ(GetFocus(), f.window());
    EXPECT_TRUE(MatchesSequence(focused.Take(), {Exactly(WM_KILLFOCUS, reinterpret_cast<WPARAM>(f.window()), 0)}))
        << "one WM_KILLFOCUS, naming the window that gets the focus";
    f.Mouse(WM_LBUTTONUP, p.at.x, p.at.y);
  }
}

// A window's own code numbers its timers 1, 2, 3 ...: an element's fade
// neither takes their ticks nor stops them.
TEST(HostIntegrationCaption, AnElementsFadeTimerLeavesTheWindowsOwnTimersAlone) {
  AttachedHost f(Only({WM_TIMER}), Captioned(-1), kBoxes, kCaptionedWidth, kCaptionedHeight);
  CaptionButton& close = *f.host().caption().buttons()[0];
  const UINT_PTR own[] = {1, 2, 3, 5};
  for (UINT_PTR id : own) ASSERT_NE(SetTimer(f.window(), id, 15, nullptr), 0u);
  EXPECT_EQ(close.Id() % 2, 1u);
  EXPECT_GT(close.Id(), 0xFFFFu) << "the element's timer is numbered far above the window's own";

  f.Mouse(WM_MOUSEMOVE, 370, 15);  // the close button's hover look fades in on its timer
  ASSERT_LT(close.Alpha(), 255);
  ASSERT_TRUE(PumpUntil([&close] { return close.Alpha() == 255; }));
  f.Recorded();
  const DWORD settled = GetTickCount() + 120;
  PumpUntil([settled] { return GetTickCount() > settled; });
  const std::vector<RecordedMessage> ticks = f.Recorded();
  for (UINT_PTR id : own) {
    EXPECT_TRUE(std::any_of(ticks.begin(), ticks.end(), [id](const RecordedMessage& m) { return m.wParam == id; }))
        << "timer " << id << " still ticks for the window's own procedure";
    EXPECT_TRUE(KillTimer(f.window(), id)) << "timer " << id << " was not stopped by the fade";
  }
  EXPECT_FALSE(KillTimer(f.window(), close.Id())) << "the fade's own timer stopped at its end";
}

// Messages of the window's own with the numbers the module's private ones
// once had (inside WM_USER), from its class or another program, with their
// own pointers; and the host's own message with a number it never gave.
TEST(HostIntegrationPrivateMessages, AMessageTheHostDidNotSendReachesTheWindowsProcedureUntouched) {
  constexpr UINT kOldInvalidate = 10256;
  constexpr UINT kOldRepaintRects = 10257;
  const UINT invalidate = HostMessages().invalidate;
  EXPECT_GE(invalidate, 0xC000u) << "a number the system registered";
  AttachedHost f(Only({kOldInvalidate, kOldRepaintRects, invalidate}));
  RectF own{1, 2, 3, 4};
  const RectF before = own;
  const LPARAM pointer = reinterpret_cast<LPARAM>(&own);
  const struct {
    const char* name;
    UINT message;
    WPARAM wParam;
  } cases[] = {
      {"the old number of a repaint request", kOldInvalidate, 0},
      {"the old number of an immediate repaint request", kOldInvalidate, 1},
      {"the old number of a two-rectangle repaint", kOldRepaintRects, static_cast<WPARAM>(pointer)},
      {"the host's request with a number it never gave", invalidate, 0},
  };
  AccessViolations crashes;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    f.Send(c.message, c.wParam, pointer);
    EXPECT_TRUE(MatchesSequence(f.Recorded(), {Exactly(c.message, c.wParam, pointer)}))
        << "passed on with its parameters";
    EXPECT_EQ(own, before);
  }
  EXPECT_EQ(crashes.count(), 0);
  EXPECT_EQ(f.host().PendingRepaints().size(), 0u);
}

// A message hook that answers WM_DESTROY keeps it from the host: the host
// still lets the window go at its last message, whatever the hook answers.
TEST(HostIntegrationDestroy, AHookAnsweringWmDestroyStillHasTheHostLetTheWindowGoAtItsLastMessage) {
  const struct {
    const char* name;
    std::vector<UINT> answered;
    std::vector<ExpectedMessage> ownProcedure;
  } cases[] = {
      {"WM_DESTROY answered", {WM_DESTROY}, {{WM_NCDESTROY}}},
      {"WM_DESTROY and WM_NCDESTROY answered", {WM_DESTROY, WM_NCDESTROY}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    AttachedHost f(Only({WM_DESTROY, WM_NCDESTROY}), Captioned(-1), kBoxes, kCaptionedWidth, kCaptionedHeight);
    UIHost& host = f.host();
    RecordingElement& a = f.Add("a", {20, 60, 60, 30});
    a.TooltipText("a tip");
    f.Mouse(WM_MOUSEMOVE, 30, 70);  // the tooltip's tool goes onto a
    const HWND tooltip = host.tooltip().window();
    const void* thunkCode = host.subclass().thunk()->code();
    const std::vector<UINT> answered = c.answered;
    host.SetMessageHook([answered](HWND, UINT message, WPARAM, LPARAM) -> LRESULT {
      return std::find(answered.begin(), answered.end(), message) != answered.end() ? 0 : kLeaveToHost;
    });
    AccessViolations crashes;
    ASSERT_TRUE(DestroyWindow(f.window()));
    EXPECT_TRUE(MatchesSequence(f.Recorded(), c.ownProcedure));
    EXPECT_FALSE(host.Attached()) << "let go at the window's last message";
    EXPECT_FALSE(IsWindow(tooltip));
    EXPECT_EQ(a.Cell(), nullptr) << "every element destroyed";
    EXPECT_EQ(host.surfaces().bufferDC(), nullptr);
    EXPECT_EQ(host.surfaces().windowDC(), nullptr);
    MEMORY_BASIC_INFORMATION memory{};
    VirtualQuery(thunkCode, &memory, sizeof memory);
    EXPECT_EQ(memory.State, static_cast<DWORD>(MEM_FREE));
    EXPECT_EQ(crashes.count(), 0);
  }
}

}  // namespace
