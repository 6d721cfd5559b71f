// The host's mouse dispatch on a test host: what lies under the mouse,
// hover, presses with capture and clicks, focus by mouse, dragging and
// maximising the window, the resize borders, and input while busy. The
// window commands that would start the system's move and size loops are
// recorded and swallowed by the fixture.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "skin/element/element_messages.h"
#include "skin/elements/ui_label.h"
#include "skin/host/host_input.h"
#include "skin/host/ui_host.h"
#include "tests/skin/support/input_test_host.h"

namespace {

constexpr WPARAM kLeftButton = MK_LBUTTON;

std::string Name(InputTestHost& f, const UIElement* element) { return f.NameOf(element); }

// The skin of a test host with these frame flags (caption buttons and
// title as attach makes them) and dragging.
AttachOptions Framed(std::uint32_t frameFlags, bool dragMove) {
  AttachOptions skin;
  skin.frameFlags = frameFlags;
  skin.dragMove = dragMove;
  return skin;
}

// A test host whose borders resize the window.
AttachOptions Resizable(bool resizable = true, bool dragMove = false) {
  AttachOptions skin;
  skin.resizable = resizable;
  skin.dragMove = dragMove;
  return skin;
}

TEST(HitTestElement, TheTopmostEnabledVisibleElementHoldsThePoint) {
  InputTestHost f;
  // a lies under b where they overlap; a1 is a's child, a2 a child outside
  // its parent; d lies under the disabled c; e is hidden with a visible
  // child e1.
  RecordingElement& a = f.Add("a", {10, 10, 100, 50});
  f.Add("a1", {20, 20, 30, 20}, &a);
  f.Add("a2", {5, 100, 10, 10}, &a);
  f.Add("b", {60, 30, 100, 50});
  f.Add("d", {190, 90, 80, 80});
  RecordingElement& c = f.Add("c", {200, 100, 50, 50});
  c.disabled = 1;
  RecordingElement& e = f.Add("e", {200, 10, 60, 40});
  f.Add("e1", {210, 20, 20, 20}, &e);
  e.visible = 0;

  const struct {
    int x;
    int y;
    const char* hit;
  } cases[] = {
      {15, 15, "a"},    {25, 25, "a1"},   {20, 20, "a1"},  // left and top edges belong to the element
      {50, 40, "a"},    // a1 ends at x 50: outside it, inside a
      {59, 30, "a"},    {60, 30, "b"},    {70, 40, "b"},   // b lies over a
      {159, 79, "b"},   {160, 79, "0"},   {159, 80, "0"},  // right and bottom edges do not
      {7, 105, "0"},    // a child outside its parent is never reached
      {210, 110, "d"},  // the disabled c lets the mouse through
      {215, 25, "0"},   // e is hidden, and with it e1
      {0, 0, "0"},
  };
  for (const auto& k : cases) {
    EXPECT_EQ(Name(f, HitTestElement(f.host().LastTopLevel(), k.x, k.y)), k.hit) << k.x << ", " << k.y;
  }
  EXPECT_EQ(HitTestElement(nullptr, 15, 15), nullptr);
  // visible must be exactly 1.
  a.visible = 2;
  EXPECT_EQ(Name(f, HitTestElement(f.host().LastTopLevel(), 15, 15)), "0");
}

TEST(HostMouse, HoverMovesWithEnterAndLeaveNotificationsBeforeTheRawMove) {
  InputTestHost f;
  RecordingElement& a = f.Add("a", {10, 10, 50, 50});
  RecordingElement& b = f.Add("b", {100, 10, 50, 50});

  f.Mouse(WM_MOUSEMOVE, 20, 20);
  EXPECT_EQ(f.trail, (Trail{"a:ENTER", "onMouseEnter(a)", "a:MOUSEMOVE"}));
  EXPECT_EQ(f.host().input().hover(), &a);

  f.Clear();
  f.Mouse(WM_MOUSEMOVE, 30, 20);  // within a: nothing but the move
  EXPECT_EQ(f.trail, (Trail{"a:MOUSEMOVE"}));

  f.Clear();
  f.Mouse(WM_MOUSEMOVE, 110, 20, kLeftButton);
  EXPECT_EQ(f.trail, (Trail{"a:LEAVE", "onMouseLeave(a)", "b:ENTER", "onMouseEnter(b)", "b:MOUSEMOVE"}));
  // The leave names the element entered, the enter the element left; both
  // carry the move's wParam.
  const ElementEvent leave = f.Only("a", UIM_MOUSELEAVE);
  EXPECT_EQ(leave.wParam, kLeftButton);
  EXPECT_EQ(leave.lParam, reinterpret_cast<LPARAM>(&b));
  const ElementEvent enter = f.Only("b", UIM_MOUSEENTER);
  EXPECT_EQ(enter.lParam, reinterpret_cast<LPARAM>(&a));

  f.Clear();
  f.Mouse(WM_MOUSEMOVE, 80, 20);  // off all elements
  EXPECT_EQ(f.trail, (Trail{"b:LEAVE", "onMouseLeave(b)", "onMouseEnter(0)"}));
  EXPECT_EQ(f.host().input().hover(), nullptr);

  // A hovered element that has been hidden hears no leave.
  f.Mouse(WM_MOUSEMOVE, 20, 20);
  a.visible = 0;
  f.Clear();
  f.Mouse(WM_MOUSEMOVE, 80, 20);
  EXPECT_EQ(f.trail, (Trail{"onMouseEnter(0)"}));
}

TEST(HostMouse, APressWhileAnotherElementHasTheFocusRaisesEverythingInOrder) {
  for (bool doubleClick : {false, true}) {
    SCOPED_TRACE(doubleClick);
    InputTestHost f;
    RecordingElement& a = f.Add("a", {10, 10, 50, 50});
    RecordingElement& b = f.Add("b", {100, 10, 50, 50});
    f.host().FocusElement(&a, true);
    f.Clear();
    const WPARAM wParam = doubleClick ? UIM_DBLCLK_MARKER : kLeftButton;

    f.Mouse(WM_LBUTTONDOWN, 110, 20, wParam);
    Trail expected{"b:QUERYPRESS", "onLeftDown(b)", "a:KILLFOCUS", "onLostFocus(a)", "b:SETFOCUS", "onGotFocus(b)"};
    if (doubleClick) expected.push_back("onDoubleClick(b)");
    expected.push_back("b:LBUTTONDOWN");
    EXPECT_EQ(f.trail, expected);

    EXPECT_EQ(f.host().input().focus(), &b);
    EXPECT_EQ(f.host().input().focusCue(), nullptr);  // the focus moved by mouse
    EXPECT_TRUE(f.host().input().capturing());
    EXPECT_EQ(f.host().input().pressed(), &b);
    EXPECT_EQ(GetCapture(), f.window());
    // The focus notifications carry the press's wParam and name each other.
    const ElementEvent kill = f.Only("a", UIM_KILLFOCUS);
    EXPECT_EQ(kill.wParam, wParam);
    EXPECT_EQ(kill.lParam, reinterpret_cast<LPARAM>(&b));
    const ElementEvent set = f.Only("b", UIM_SETFOCUS);
    EXPECT_EQ(set.lParam, reinterpret_cast<LPARAM>(&a));
    const ElementEvent raw = f.Only("b", WM_LBUTTONDOWN);
    EXPECT_EQ(raw.wParam, wParam);
  }
}

TEST(HostMouse, TheFirstPressOnAFocusableElementLosesTheFocusOfNoElement) {
  InputTestHost f;
  f.Add("a", {10, 10, 50, 50});
  f.Mouse(WM_LBUTTONDOWN, 20, 20, kLeftButton);
  EXPECT_EQ(f.trail, (Trail{"a:QUERYPRESS", "onLeftDown(a)", "onLostFocus(0)", "a:SETFOCUS", "onGotFocus(a)",
                            "a:LBUTTONDOWN"}));
  // Pressing the focused element again moves nothing.
  f.Mouse(WM_LBUTTONUP, 20, 20);
  f.Clear();
  f.Mouse(WM_LBUTTONDOWN, 20, 20, kLeftButton);
  EXPECT_EQ(f.trail, (Trail{"a:QUERYPRESS", "onLeftDown(a)", "a:LBUTTONDOWN"}));
}

TEST(HostMouse, AnElementThatAnswersThePressTakesItWithoutTheFocus) {
  InputTestHost f;
  RecordingElement& a = f.Add("a", {10, 10, 50, 50}, nullptr, ELEM_BUTTON, 0);
  a.answers[UIM_QUERYPRESS] = 0;
  f.host().DragMove(true);
  f.Mouse(WM_LBUTTONDOWN, 20, 20, kLeftButton);
  EXPECT_EQ(f.trail, (Trail{"a:QUERYPRESS", "onLeftDown(a)", "a:LBUTTONDOWN"}));
  EXPECT_EQ(f.host().input().focus(), nullptr);
  EXPECT_EQ(f.host().input().pressed(), &a);
}

TEST(HostMouse, AReleaseOverThePressedElementClicksIt) {
  InputTestHost f;
  RecordingElement& a = f.Add("a", {10, 10, 50, 50});
  f.Mouse(WM_LBUTTONDOWN, 20, 20, kLeftButton);
  f.Clear();
  f.Mouse(WM_LBUTTONUP, 25, 30);
  EXPECT_EQ(f.trail, (Trail{"a:LBUTTONUP", "onLeftUp(a)", "a:CLICK", "onClick(a)"}));
  const ElementEvent click = f.Only("a", UIM_CLICK);
  EXPECT_EQ(click.wParam, reinterpret_cast<WPARAM>(&a));  // clicked with the mouse
  EXPECT_EQ(click.lParam, MAKELPARAM(25, 30));            // where it was released
  EXPECT_FALSE(f.host().input().capturing());
  EXPECT_EQ(f.host().input().pressed(), nullptr);
  EXPECT_EQ(GetCapture(), nullptr);
}

TEST(HostMouse, AReleaseOverAnotherElementClicksNothing) {
  InputTestHost f;
  RecordingElement& a = f.Add("a", {10, 10, 50, 50});
  f.Add("b", {100, 10, 50, 50});
  f.Mouse(WM_MOUSEMOVE, 20, 20);
  f.Mouse(WM_LBUTTONDOWN, 20, 20, kLeftButton);
  f.Clear();

  // During the capture every mouse message goes to a, with a as wParam,
  // and nothing else happens: no hover change, no right-button event.
  f.Mouse(WM_MOUSEMOVE, 110, 20, kLeftButton);
  f.Mouse(WM_RBUTTONDOWN, 110, 20, MK_RBUTTON);
  f.Mouse(WM_LBUTTONUP, 110, 20);
  EXPECT_EQ(f.trail, (Trail{"a:MOUSEMOVE", "a:RBUTTONDOWN", "a:LBUTTONUP", "onLeftUp(a)"}));
  for (UINT message : {WM_MOUSEMOVE, WM_RBUTTONDOWN, WM_LBUTTONUP}) {
    const ElementEvent got = f.Only("a", message);
    EXPECT_EQ(got.wParam, reinterpret_cast<WPARAM>(&a));
  }
  EXPECT_EQ(f.host().input().hover(), &a);  // kept through the capture
  EXPECT_FALSE(f.host().input().capturing());
  EXPECT_EQ(GetCapture(), nullptr);

  // The first move afterwards updates the hover.
  f.Clear();
  f.Mouse(WM_MOUSEMOVE, 110, 20);
  EXPECT_EQ(f.trail, (Trail{"a:LEAVE", "onMouseLeave(a)", "b:ENTER", "onMouseEnter(b)", "b:MOUSEMOVE"}));
}

TEST(HostMouse, APressOnAFreeSpotStartsTheMoveWhenTheWindowDragsAndGivesNoEvent) {
  for (bool dragMove : {true, false}) {
    InputTestHost f;
    f.Add("a", {10, 10, 50, 50});
    f.host().DragMove(dragMove);
    f.Mouse(WM_LBUTTONDOWN, 200, 100, kLeftButton);
    const Trail expected = dragMove ? Trail{"window:NCLBUTTONDOWN 2"} : Trail{};
    EXPECT_EQ(f.trail, expected) << dragMove;
    EXPECT_FALSE(f.host().input().capturing());
  }
}

TEST(HostMouse, APressAnElementDoesNotTakeDragsTheWindowAndStillReachesIt) {
  for (bool dragMove : {true, false}) {
    InputTestHost f;
    f.AddPassive("label", {10, 10, 80, 20});
    f.host().DragMove(dragMove);
    f.Mouse(WM_LBUTTONDOWN, 20, 20, kLeftButton);
    const Trail expected = dragMove ? Trail{"label:QUERYPRESS", "window:NCLBUTTONDOWN 2", "label:LBUTTONDOWN"}
                                    : Trail{"label:QUERYPRESS", "label:LBUTTONDOWN"};
    EXPECT_EQ(f.trail, expected);
    EXPECT_FALSE(f.host().input().capturing());
    EXPECT_EQ(f.host().input().focus(), nullptr);
  }
}

TEST(HostMouse, ADoubleClickOnTheCaptionMaximisesOrRestores) {
  const struct {
    int y;
    std::uint32_t frameFlags;
    bool maximised;
    Trail trail;
  } cases[] = {
      {29, FRAME_MAXIMIZE, false, {"window:NCLBUTTONDOWN 2", "window:SYSCOMMAND f030"}},
      {29, FRAME_MAXIMIZE, true, {"window:NCLBUTTONDOWN 2", "window:SYSCOMMAND f120"}},
      {0, FRAME_MAXIMIZE | FRAME_CLOSE, false, {"window:NCLBUTTONDOWN 2", "window:SYSCOMMAND f030"}},
      {30, FRAME_MAXIMIZE, false, {}},     // below the caption: no drag either
      {10, FRAME_CLOSE, false, {}},        // no maximise box
  };
  for (const auto& c : cases) {
    InputTestHost f(Framed(c.frameFlags, true));
    if (c.maximised) SetWindowLongA(f.window(), GWL_STYLE, GetWindowLongA(f.window(), GWL_STYLE) | WS_MAXIMIZE);
    f.Mouse(WM_LBUTTONDOWN, 150, c.y, UIM_DBLCLK_MARKER);
    f.Pump();  // the maximise command is posted
    EXPECT_EQ(f.trail, c.trail) << "y " << c.y << ", flags " << c.frameFlags << ", maximised " << c.maximised;
  }
}

TEST(HostMouse, ADoubleClickOnTheTitleLabelMaximisesWithATitleAndAMaximiseBox) {
  // A label in the caption that does not take the press maximises only
  // when it is the title, and the host has a title and a maximise box;
  // another label there stands in the way of the free caption's maximise.
  const struct {
    std::uint32_t frameFlags;
    bool onTitle;  // the title label is clicked, else a label of the test
    bool maximises;
  } cases[] = {{FRAME_TITLE | FRAME_MAXIMIZE, true, true},
               {FRAME_TITLE, true, false},
               {FRAME_TITLE | FRAME_MAXIMIZE, false, false},
               {FRAME_MAXIMIZE, false, false}};
  for (const auto& c : cases) {
    InputTestHost f(Framed(c.frameFlags, false));
    RectF target;
    if (c.onTitle) {
      const UILabel* title = f.host().caption().title();
      ASSERT_NE(title, nullptr);
      ASSERT_NE(title->Cell(), nullptr);
      target = title->rect;
    } else {
      target = f.AddPassive("label", {10, 5, 150, 20}).rect;
    }
    ASSERT_GT(target.width, 0.0f);
    f.Clear();
    const int x = static_cast<int>(target.x + target.width / 2);
    const int y = static_cast<int>(target.y + target.height / 2);
    ASSERT_LT(y, 30) << "the label lies in the caption";
    f.Mouse(WM_LBUTTONDOWN, x, 40, UIM_DBLCLK_MARKER);  // below the caption height: only the label counts
    f.Mouse(WM_LBUTTONDOWN, x, y, UIM_DBLCLK_MARKER);
    f.Pump();
    Trail expected = c.maximises ? Trail{"window:NCLBUTTONDOWN 2", "window:SYSCOMMAND f030"} : Trail{};
    if (!c.onTitle) expected.insert(expected.begin(), {"label:QUERYPRESS", "label:LBUTTONDOWN"});
    EXPECT_EQ(f.trail, expected) << c.frameFlags << (c.onTitle ? " on the title" : " on another label");
  }
}

TEST(HostMouse, RightButtonEventsNameTheElementUnderTheMouseOrNone) {
  InputTestHost f;
  f.Add("a", {10, 10, 50, 50});
  f.Mouse(WM_RBUTTONDOWN, 20, 20, MK_RBUTTON);
  f.Mouse(WM_RBUTTONUP, 20, 20);
  // Only a move enters an element; any message leaves it.
  EXPECT_EQ(f.trail, (Trail{"onRightDown(a)", "a:RBUTTONDOWN", "onRightUp(a)", "a:RBUTTONUP"}));
  f.Clear();
  f.Mouse(WM_RBUTTONDOWN, 200, 20, MK_RBUTTON);
  f.Mouse(WM_RBUTTONUP, 200, 20);
  EXPECT_EQ(f.trail, (Trail{"a:LEAVE", "onMouseLeave(a)", "onRightDown(0)", "onRightUp(0)"}));
  EXPECT_FALSE(f.host().input().capturing());
}

TEST(HostMouse, WhileBusyMouseInputIsDropped) {
  InputTestHost f(Resizable(true, true));
  RecordingElement& a = f.Add("a", {10, 10, 50, 50});
  StartFadeIn(f.host());
  ASSERT_TRUE(f.host().Busy());
  for (UINT message : {WM_MOUSEMOVE, WM_LBUTTONDOWN, WM_LBUTTONUP, WM_RBUTTONDOWN, WM_RBUTTONUP}) {
    f.Mouse(message, 20, 20, kLeftButton);
    f.Mouse(message, 200, 100, kLeftButton);  // a free spot: no drag
    f.Mouse(message, 2, 100, kLeftButton);    // the border: no resize
  }
  EXPECT_EQ(f.trail, Trail{});
  EXPECT_EQ(f.host().input().hover(), nullptr);
  EXPECT_EQ(f.host().input().focus(), nullptr);
  EXPECT_FALSE(f.host().input().capturing());
  EXPECT_EQ(GetCapture(), nullptr);

  // Dropped, not deferred: the first message afterwards is all there is.
  FinishFadeIn(f.host());
  ASSERT_FALSE(f.host().Busy());
  f.Mouse(WM_MOUSEMOVE, 20, 20);
  EXPECT_EQ(f.trail, (Trail{"a:ENTER", "onMouseEnter(a)", "a:MOUSEMOVE"}));
  EXPECT_EQ(f.host().input().hover(), &a);
}

TEST(ResizeZoneAt, ShowsTheSizingCursorOfTheZone) {
  InputTestHost f;
  const struct {
    int x;
    int y;
    int zone;
    LPCSTR cursor;
  } cases[] = {
      {5, 5, RESIZE_TOP_LEFT, IDC_SIZENWSE},       {295, 3, RESIZE_TOP_RIGHT, IDC_SIZENESW},
      {150, 7, RESIZE_TOP, IDC_SIZENS},            {5, 195, RESIZE_BOTTOM_LEFT, IDC_SIZENESW},
      {295, 195, RESIZE_BOTTOM_RIGHT, IDC_SIZENWSE}, {150, 191, RESIZE_BOTTOM, IDC_SIZENS},
      {7, 100, RESIZE_LEFT, IDC_SIZEWE},           {291, 100, RESIZE_RIGHT, IDC_SIZEWE},
      {150, 100, RESIZE_NONE, IDC_ARROW},          // unchanged
      {290, 100, RESIZE_NONE, IDC_ARROW},          {150, 190, RESIZE_NONE, IDC_ARROW},
  };
  for (const auto& c : cases) {
    SetCursor(LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW)));
    EXPECT_EQ(ResizeZoneAt(MAKELPARAM(c.x, c.y), 300, 200), c.zone) << c.x << ", " << c.y;
    EXPECT_EQ(GetCursor(), LoadCursorA(nullptr, c.cursor)) << c.x << ", " << c.y;
  }
}

TEST(HostResizeZone, TheBordersOfAResizableHostTakeTheMouseFromTheElements) {
  InputTestHost f(Resizable());
  RecordingElement& edge = f.Add("edge", {0, 50, 50, 50});  // reaches into the left border
  f.Mouse(WM_MOUSEMOVE, 20, 60);
  ASSERT_EQ(f.host().input().hover(), &edge);
  f.Clear();

  // Over the border the element is left without onMouseLeave and gets
  // nothing else; a move sizes nothing.
  f.Mouse(WM_MOUSEMOVE, 3, 60);
  EXPECT_EQ(f.trail, (Trail{"edge:LEAVE"}));
  const ElementEvent leave = f.Only("edge", UIM_MOUSELEAVE);
  EXPECT_EQ(leave.wParam, 0u);
  EXPECT_EQ(leave.lParam, 0);
  EXPECT_EQ(f.host().input().hover(), nullptr);

  // A press there runs the system's sizing loop for that edge or corner.
  f.Clear();
  f.Mouse(WM_LBUTTONDOWN, 3, 60, kLeftButton);
  f.Mouse(WM_LBUTTONDOWN, 296, 196, kLeftButton);
  f.Mouse(WM_LBUTTONDOWN, 150, 2, kLeftButton);
  EXPECT_EQ(f.trail, (Trail{"window:SYSCOMMAND f001", "window:SYSCOMMAND f008", "window:SYSCOMMAND f003"}));
  EXPECT_FALSE(f.host().input().capturing());
  EXPECT_EQ(f.host().input().focus(), nullptr);
}

TEST(HostResizeZone, NoZonesWhenNotResizableMaximisedCapturedOrForOtherMessages) {
  const struct {
    const char* what;
    bool resizable;
    bool maximised;
    bool captured;
    std::vector<UINT> messages;
  } cases[] = {
      {"not resizable", false, false, false, {WM_MOUSEMOVE, WM_LBUTTONDOWN}},
      {"maximised", true, true, false, {WM_MOUSEMOVE, WM_LBUTTONDOWN}},
      {"captured", true, false, true, {WM_MOUSEMOVE, WM_LBUTTONDOWN}},
      {"other messages", true, false, false, {WM_LBUTTONUP, WM_RBUTTONDOWN, WM_RBUTTONUP, WM_LBUTTONDBLCLK}},
  };
  for (const auto& c : cases) {
    InputTestHost f(Resizable(c.resizable));
    if (c.captured) {
      // A press on an element holds the capture until its release.
      f.Add("pressed", {100, 50, 50, 50});
      f.Mouse(WM_LBUTTONDOWN, 110, 60, kLeftButton);
      ASSERT_TRUE(f.host().input().capturing());
      f.Clear();
    }
    if (c.maximised) SetWindowLongA(f.window(), GWL_STYLE, GetWindowLongA(f.window(), GWL_STYLE) | WS_MAXIMIZE);
    for (UINT message : c.messages) {
      for (int x : {2, 296}) EXPECT_FALSE(f.host().OnResizeZone(message, MAKELPARAM(x, 100))) << c.what;
    }
    EXPECT_EQ(f.trail, Trail{}) << c.what;
    if (c.captured) f.Mouse(WM_LBUTTONUP, 110, 60);
  }
  // The same host with nothing in the way sizes.
  InputTestHost f(Resizable());
  EXPECT_TRUE(f.host().OnResizeZone(WM_LBUTTONDOWN, MAKELPARAM(2, 100)));
  EXPECT_TRUE(f.host().OnResizeZone(WM_MOUSEMOVE, MAKELPARAM(296, 100)));
  EXPECT_FALSE(f.host().OnResizeZone(WM_MOUSEMOVE, MAKELPARAM(150, 100)));
  EXPECT_EQ(f.trail, (Trail{"window:SYSCOMMAND f001"}));
}

// What a self-replacing hook can see, kept outside the hook: without a
// copy, the running hook's own captures would be gone.
using EventSetter = void (UIHost::*)(ElementEventHandler);
UIHost* replacingHost = nullptr;
EventSetter replacingSetter = nullptr;
std::weak_ptr<int> hookCapture;
bool captureAliveAfterReplacing = false;

TEST(HostMouse, AnEventHookMayReplaceItselfWhileItRuns) {
  const struct {
    HostEvent event;
    EventSetter set;
  } hooks[] = {{HostEvent::LeftDown, &UIHost::SetLeftDownHandler},
               {HostEvent::LeftUp, &UIHost::SetLeftUpHandler},
               {HostEvent::Click, &UIHost::SetClickHandler}};
  for (const auto& hook : hooks) {
    SCOPED_TRACE(static_cast<int>(hook.event));
    InputTestHost f;
    f.Add("a", {10, 10, 50, 50});
    auto capture = std::make_shared<int>(7);
    hookCapture = capture;
    replacingHost = &f.host();
    replacingSetter = hook.set;
    captureAliveAfterReplacing = false;
    (f.host().*hook.set)([capture](HWND, UIElement*, WPARAM, LPARAM, int) {
      (replacingHost->*replacingSetter)(nullptr);  // destroys the stored routine
      captureAliveAfterReplacing = !hookCapture.expired();
    });
    capture.reset();  // the routine holds the only reference now
    f.Mouse(WM_LBUTTONDOWN, 20, 20, kLeftButton);
    f.Mouse(WM_LBUTTONUP, 20, 20);
    EXPECT_TRUE(captureAliveAfterReplacing);
    EXPECT_FALSE(f.host().hooks().event(hook.event));
    EXPECT_TRUE(hookCapture.expired());  // and the copy went afterwards
  }
}

TEST(HostMouse, AnElementDestroyedByAHookIsNeitherSentToNorCaptured) {
  {
    // Destroyed as it takes the press: no focus, no capture, no raw press.
    InputTestHost f;
    RecordingElement& a = f.Add("a", {10, 10, 50, 50});
    f.host().SetLeftDownHandler([&a](HWND, UIElement*, WPARAM, LPARAM, int) { a.Destroy(); });
    f.Mouse(WM_LBUTTONDOWN, 20, 20, kLeftButton);
    EXPECT_EQ(f.trail, (Trail{"a:QUERYPRESS"}));
    EXPECT_FALSE(f.host().input().capturing());
    EXPECT_EQ(f.host().input().pressed(), nullptr);
    EXPECT_EQ(f.host().input().focus(), nullptr);
    EXPECT_EQ(f.host().input().hover(), nullptr);
    EXPECT_EQ(GetCapture(), nullptr);
  }
  {
    // Destroyed by its click (a box that closes on its button).
    InputTestHost f;
    RecordingElement& a = f.Add("a", {10, 10, 50, 50});
    a.onMessage = [](RecordingElement& self, UINT message, WPARAM, LPARAM, LRESULT&) {
      if (message == UIM_CLICK) self.Destroy();
    };
    f.Mouse(WM_LBUTTONDOWN, 20, 20, kLeftButton);
    f.Mouse(WM_LBUTTONUP, 20, 20);
    EXPECT_EQ(f.trail, (Trail{"onLeftDown(a)", "onLostFocus(0)", "onGotFocus(a)", "onLeftUp(a)"}));
    EXPECT_FALSE(f.host().input().capturing());
    EXPECT_EQ(f.host().input().pressed(), nullptr);
    EXPECT_EQ(f.host().input().focus(), nullptr);
    EXPECT_EQ(GetCapture(), nullptr);
  }
  {
    // The element about to be entered goes while the old one is left.
    InputTestHost f;
    f.Add("a", {10, 10, 50, 50});
    RecordingElement& b = f.Add("b", {100, 10, 50, 50});
    f.Mouse(WM_MOUSEMOVE, 20, 20);
    f.host().SetMouseLeaveHandler([&b](HWND, UIElement*, WPARAM, LPARAM, int) { b.Destroy(); });
    f.Clear();
    f.Mouse(WM_MOUSEMOVE, 110, 20);
    EXPECT_EQ(f.trail, (Trail{"a:LEAVE"}));
    EXPECT_EQ(f.host().input().hover(), nullptr);
  }
}

TEST(TrackMouseLeave, AsksTheSystemForALeaveMessage) {
  InputTestHost f;
  EXPECT_TRUE(TrackMouseLeave(f.window(), TME_LEAVE));
  EXPECT_FALSE(TrackMouseLeave(nullptr, TME_LEAVE));
}

}  // namespace
