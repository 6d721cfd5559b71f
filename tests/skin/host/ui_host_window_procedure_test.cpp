// The host's window procedure on a real window under Wine: the hook's first
// word, the messages the host answers itself (and never passes on), the
// double-click marker, the private messages by element id, and the capture
// state after a mouse leave or a deactivation during a press. What the
// window's own procedure receives is recorded and compared with tables.
#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "skin/element/element_messages.h"
#include "skin/elements/ui_label.h"
#include "skin/host/ui_host.h"
#include "skin/platform/window_helpers.h"
#include "tests/skin/support/attached_window.h"
#include "tests/skin/support/element_test_host.h"
#include "tests/skin/support/host_test_window.h"
#include "tests/support/message_recorder.h"

namespace {

// An application message the host has no case of its own for, so whether it is passed on stands
// for every message the host does not answer.
constexpr UINT kProbe = WM_APP + 11;

// A window recording what its own procedure receives of the messages a test
// watches, taken over by a host.
class HostedWindow {
 public:
  // extraStyle is added to the window's style before it is taken over.
  explicit HostedWindow(std::function<bool(UINT)> watched, const AttachOptions& options = {}, DWORD extraStyle = 0)
      : recorder_("SkinProcedureRecorder", nullptr, "procedure", 140, 120) {
    // Only the watched messages are kept, so each Take can be compared with a short table.
    recorder_.RecordOnly(std::move(watched));
    // The style is added before Attach so that attach sees it; the min/max test relies on this for
    // its minimise and maximise boxes.
    if (extraStyle != 0) SetWindowLongA(window(), GWL_STYLE, GetWindowLongA(window(), GWL_STYLE) | extraStyle);
    // The result is kept rather than asserted, so each test checks it only where it needs to.
    attached_ = host_->Attach(recorder_.Handle(), options);
    ShowWindow(recorder_.Handle(), SW_SHOWNOACTIVATE);
    // Emptying the record here leaves each test's first Take with only what the test itself
    // caused.
    recorder_.Take();  // attach's and showing's own messages
  }
  HWND window() const { return recorder_.Handle(); }
  UIHost& host() { return *host_; }
  bool attached() const { return attached_; }
  std::vector<RecordedMessage> Take() { return recorder_.Take(); }
  // After this call host() must not be used; tests call it from inside a hook or handler to see
  // the host let go in the middle of a message.
  void DestroyHost() { host_.reset(); }
  LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
    return SendMessageA(window(), message, wParam, lParam);
  }

 private:
  // Members are destroyed in reverse order, so host_, declared after the recorder, is destroyed
  // before it.
  MessageRecorder recorder_;
  // The host exists before the constructor body runs and attaches it.
  std::unique_ptr<UIHost> host_ = std::make_unique<UIHost>();
  bool attached_ = false;
};

TEST(UIHostWindowProcedure, NonClientMessagesAreAnsweredByTheHostAndOnlyTheRestPassedOn) {
  HostedWindow hosted(Only({WM_NCCALCSIZE, WM_NCACTIVATE, WM_SETCURSOR, WM_SETTEXT, WM_GETMINMAXINFO, kProbe}));
  ASSERT_TRUE(hosted.attached());
  HWND other = GetDesktopWindow();
  const struct {
    const char* name;
    UINT message;
    WPARAM wParam;
    LRESULT result;
    // passedOn says whether the window's own procedure must see the message; result is what
    // SendMessage returns in either case.
    bool passedOn;
  } cases[] = {
      {"calc size, TRUE: all client area", WM_NCCALCSIZE, TRUE, 1, false},
      {"activate: nothing painted", WM_NCACTIVATE, TRUE, 1, false},
      {"set cursor over the window", WM_SETCURSOR, reinterpret_cast<WPARAM>(hosted.window()), 1, false},
      {"set cursor over another window", WM_SETCURSOR, reinterpret_cast<WPARAM>(other), 0, true},
      {"anything else", kProbe, 0, 0, true},
  };
  // WM_SETCURSOR is answered 1 and kept only when wParam names this window; naming the desktop
  // window, it returns 0 and is passed on.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(hosted.Send(c.message, c.wParam, 0), c.result);
    const std::vector<RecordedMessage> seen = hosted.Take();
    if (c.passedOn) {
      // A passed-on message must arrive exactly once, with its wParam and lParam unchanged.
      EXPECT_TRUE(MatchesSequence(seen, {Exactly(c.message, c.wParam, 0)}));
    } else {
      EXPECT_TRUE(MatchesSequence(seen, {}));
    }
  }
  RECT proposed{0, 0, 300, 200};
  // With wParam FALSE the lParam points at a single RECT, so a real rectangle is given; this form
  // is passed on, unlike the TRUE form above.
  hosted.Send(WM_NCCALCSIZE, FALSE, reinterpret_cast<LPARAM>(&proposed));
  EXPECT_TRUE(MatchesSequence(hosted.Take(), {{WM_NCCALCSIZE}})) << "calc size, FALSE: passed on";

  hosted.host().SetCursor(32649);  // IDC_HAND
  hosted.Send(WM_SETCURSOR, reinterpret_cast<WPARAM>(hosted.window()), HTCLIENT);
  EXPECT_EQ(GetCursor(), hosted.host().skin().cursor()) << "the host's cursor where no element has one";
}

TEST(UIHostWindowProcedure, SetTextChangesTheTitleButNotTheWindowsText) {
  for (bool titled : {true, false}) {
    SCOPED_TRACE(titled ? "with a title" : "without a title");
    // NoCaption attaches without a title label, so the message must still be answered TRUE and
    // swallowed with nothing to update.
    HostedWindow hosted(Only({WM_SETTEXT}), titled ? AttachOptions{} : NoCaption());
    EXPECT_EQ(hosted.Send(WM_SETTEXT, 0, reinterpret_cast<LPARAM>("new title")), TRUE);
    EXPECT_TRUE(MatchesSequence(hosted.Take(), {})) << "never passed on";
    char text[64] = {};
    GetWindowTextA(hosted.window(), text, sizeof text);
    EXPECT_STREQ(text, "procedure");
    const bool hasLabel = hosted.host().caption().title() != nullptr;
    // With a title the label holds the new text; without one there is no label, so the expression
    // is false, and it must equal titled either way.
    EXPECT_EQ(hasLabel && hosted.host().caption().title()->Text() == "new title", titled);
  }
}

TEST(UIHostWindowProcedure, MinMaxInfoOverhangsTheWorkAreaAndKeepsTheCaption) {
  WorkArea work;
  // The maximised window overhangs the work area by 7 pixels on each side: a work area 1920 wide
  // at left 0 gives a maximised width of 1934 at x -7.
  GetWorkArea(work);
  const struct {
    const char* name;
    AttachOptions options;
    DWORD boxes;
    // The minimum track size grows with the caption's buttons: 131 by 40 with close, maximise and
    // minimise, 21 by 20 with no frame flags.
    POINT minTrack;
  } cases[] = {
      {"close, maximise and minimise", {}, WS_MINIMIZEBOX | WS_MAXIMIZEBOX, {131, 40}},
      {"no frame flags", NoCaption(), 0, {21, 20}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    HostedWindow hosted(Only({WM_GETMINMAXINFO}), c.options, c.boxes);
    MINMAXINFO info{};
    // The maximum track size is preset to an odd value to prove that the host leaves this field as
    // it is.
    info.ptMaxTrackSize = POINT{777, 888};
    EXPECT_EQ(hosted.Send(WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info)), 0);
    EXPECT_TRUE(MatchesSequence(hosted.Take(), {})) << "not passed on";
    EXPECT_EQ(info.ptMaxSize.x, work.width + 14);
    EXPECT_EQ(info.ptMaxSize.y, work.height + 14);
    EXPECT_EQ(info.ptMaxPosition.x, work.left - 7);
    EXPECT_EQ(info.ptMaxPosition.y, work.top - 7);
    EXPECT_EQ(info.ptMinTrackSize.x, c.minTrack.x);
    EXPECT_EQ(info.ptMinTrackSize.y, c.minTrack.y);
    EXPECT_EQ(info.ptMaxTrackSize.x, 777) << "left as the system filled it";
  }
}

TEST(UIHostWindowProcedure, ADoubleClickComesBackAsAMarkedPressAndNeverReachesTheOldProcedure) {
  HostedWindow hosted(Only({WM_LBUTTONDOWN, WM_LBUTTONDBLCLK}), NoCaption());
  // A hook that leaves every message to the host changes nothing.
  std::vector<UINT> hooked;
  // Returning kLeaveToHost lets the host handle every message, so this hook only records.
  hosted.host().SetMessageHook([&hooked](HWND, UINT message, WPARAM, LPARAM) -> LRESULT {
    if (message == WM_LBUTTONDBLCLK || message == WM_LBUTTONDOWN) hooked.push_back(message);
    return kLeaveToHost;
  });
  const LPARAM point = MAKELPARAM(150, 100);
  // The old procedure never sees WM_LBUTTONDBLCLK, only a WM_LBUTTONDOWN whose wParam is
  // UIM_DBLCLK_MARKER instead of the key flags; the hook sees the double click first and then that
  // marked press.
  EXPECT_EQ(hosted.Send(WM_LBUTTONDBLCLK, MK_LBUTTON, point), 0);
  EXPECT_TRUE(MatchesSequence(hosted.Take(), {Exactly(WM_LBUTTONDOWN, UIM_DBLCLK_MARKER, point)}));
  EXPECT_EQ(hooked, (std::vector<UINT>{WM_LBUTTONDBLCLK, WM_LBUTTONDOWN})) << "the double click, then the marked press";
}

TEST(UIHostWindowProcedure, AHookAnsweringZeroToCloseKeepsTheWindow) {
  HostedWindow hosted(Only({WM_CLOSE, WM_SHOWWINDOW}));
  hosted.host().SetMessageHook([](HWND, UINT message, WPARAM, LPARAM) -> LRESULT {
    // Any result other than kLeaveToHost becomes the message's answer; answering WM_CLOSE with 0
    // keeps the window shown and keeps the message from the old procedure.
    return message == WM_CLOSE ? 0 : kLeaveToHost;
  });
  EXPECT_EQ(hosted.Send(WM_CLOSE), 0);
  EXPECT_TRUE(IsWindowVisible(hosted.window()));
  EXPECT_TRUE(MatchesSequence(hosted.Take(), {})) << "neither hidden nor closed";

  // Without the hook: the close animation (none), hidden, then passed on.
  hosted.host().SetMessageHook({});
  // An empty function removes the hook, so the host handles WM_CLOSE itself: it hides the window
  // (WM_SHOWWINDOW FALSE) and only then passes WM_CLOSE on.
  hosted.Send(WM_CLOSE);
  EXPECT_FALSE(IsWindowVisible(hosted.window()));
  EXPECT_TRUE(MatchesSequence(hosted.Take(), {Exactly(WM_SHOWWINDOW, FALSE, 0), {WM_CLOSE}}));
}

TEST(UIHostWindowProcedure, AHookMayReplaceItselfOrDestroyTheHostWhileItRuns) {
  HostedWindow hosted(Only({kProbe}));
  std::vector<std::string> calls;
  // The hook reads its captured name after it has replaced itself, so the test fails if the
  // running hook object is not kept alive until it returns.
  hosted.host().SetMessageHook([&calls, &hosted, name = std::string(64, 'a')](HWND, UINT message, WPARAM,
                                                                              LPARAM) -> LRESULT {
    if (message != kProbe) return kLeaveToHost;
    hosted.host().SetMessageHook([&calls](HWND, UINT m, WPARAM, LPARAM) -> LRESULT {
      if (m == kProbe) calls.push_back("second");
      return kLeaveToHost;
    });
    calls.push_back(name.substr(0, 5));  // its own state, after it was replaced
    // A result other than kLeaveToHost is the answer, and this first probe never reaches the old
    // procedure.
    return 7;
  });
  EXPECT_EQ(hosted.Send(kProbe), 7);
  hosted.Send(kProbe);
  EXPECT_EQ(calls, (std::vector<std::string>{"aaaaa", "second"}));
  EXPECT_TRUE(MatchesSequence(hosted.Take(), {{kProbe}})) << "only the second was left to the host";

  // A hook that throws ends the program (the program-end probe shows it).

  hosted.host().SetMessageHook([&hosted](HWND, UINT message, WPARAM, LPARAM) -> LRESULT {
    // The host is destroyed from inside its own hook; the probe still reaches the old procedure,
    // as do later ones, and the window property naming the host is removed.
    if (message == kProbe) hosted.DestroyHost();
    return kLeaveToHost;
  });
  hosted.Send(kProbe, 2);
  EXPECT_TRUE(MatchesSequence(hosted.Take(), {Exactly(kProbe, 2, 0)})) << "the old procedure once the host is gone";
  hosted.Send(kProbe, 3);
  EXPECT_TRUE(MatchesSequence(hosted.Take(), {Exactly(kProbe, 3, 0)}));
  EXPECT_EQ(GetPropA(hosted.window(), kHostWindowProperty), nullptr);
}

TEST(UIHostWindowProcedure, PrivateMessagesReachOnlyLiveElementsOfThisHost) {
  // These are the host's private message ids; the element id travels in lParam, or in wParam for
  // access keys.
  const HostWindowMessages& own = HostMessages();
  HostedWindow hosted(Only({own.repaint, own.relay1, own.relay2, own.accessKey, own.invalidate, WM_TIMER}),
                      NoCaption());
  UIHost& host = hosted.host();
  ElementLog log;
  RecordingElement element("e", &log);
  ASSERT_NE(element.Create(hosted.host(), RectF{10, 40, 50, 20}, ELEM_BUTTON, 1), nullptr);
  // The element is created and destroyed at once, so its id names no live element, and messages
  // carrying it must reach nothing.
  const ElementId gone = [&hosted] {
    RecordingElement brief("brief", nullptr);
    brief.Create(hosted.host(), RectF{0, 0, 5, 5}, ELEM_BUTTON, 1);
    return brief.Id();
  }();
  // Whatever creation posted is drained, then the record and the log are emptied, so only the
  // messages below are counted.
  PumpMessages();
  hosted.Take();
  log.clear();

  // Both repaints are passed on, but only the live element gets UIN_PAINT.
  PostMessageA(hosted.window(), own.repaint, 0, static_cast<LPARAM>(element.Id()));
  PostMessageA(hosted.window(), own.repaint, 0, static_cast<LPARAM>(gone));
  PumpMessages();
  // The live element gets UIM_RELAY1 with wParam 0 and the message's wParam (55) as its lParam;
  // relay2 with the dead id reaches no element, which leaves two log entries.
  EXPECT_EQ(hosted.Send(own.relay1, 55, static_cast<LPARAM>(element.Id())), 0);
  EXPECT_EQ(hosted.Send(own.relay2, 66, static_cast<LPARAM>(gone)), 0);
  // Both access keys are answered 1, but only the live element's key 'k' is registered.
  EXPECT_EQ(hosted.Send(own.accessKey, element.Id(), 'k'), 1);
  EXPECT_EQ(hosted.Send(own.accessKey, gone, 'g'), 1);
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0].message, UIN_PAINT);
  EXPECT_EQ(log[1].message, UIM_RELAY1);
  EXPECT_EQ(log[1].wParam, 0u);
  EXPECT_EQ(log[1].lParam, 55);
  ASSERT_EQ(host.input().accessKeys().size(), 1u);
  EXPECT_EQ(host.input().accessKeys()[0].element, &element);
  EXPECT_EQ(host.input().accessKeys()[0].key, static_cast<std::uint32_t>('k'));
  EXPECT_TRUE(MatchesSequence(hosted.Take(), {Exactly(own.repaint, 0, static_cast<LPARAM>(element.Id())),
                                              Exactly(own.repaint, 0, static_cast<LPARAM>(gone))}))
      << "repaints are passed on; relays and access keys are not";

  // The focus by id, without the keyboard cue.
  hosted.Send(own.setFocus, 0, static_cast<LPARAM>(gone));
  // Focusing a dead id leaves the focus empty; the live id sets it without a keyboard cue.
  EXPECT_EQ(host.input().focus(), nullptr);
  hosted.Send(own.setFocus, 0, static_cast<LPARAM>(element.Id()));
  EXPECT_EQ(host.input().focus(), &element);
  EXPECT_EQ(host.input().focusCue(), nullptr);

  // Timers: the element's own, and one someone else set on the window.
  log.clear();
  // A timer whose id is the element's id is routed to that element, while 4242 matches no element;
  // the 30 ms sleep lets the 1 ms timers fire before the pump.
  SetTimer(hosted.window(), element.Id(), 1, nullptr);
  SetTimer(hosted.window(), 4242, 1, nullptr);
  Sleep(30);
  PumpMessages();
  KillTimer(hosted.window(), element.Id());
  KillTimer(hosted.window(), 4242);
  ASSERT_FALSE(log.empty());
  for (const ElementEvent& event : log) {
    EXPECT_EQ(event.message, static_cast<UINT>(WM_TIMER));
    EXPECT_EQ(event.wParam, element.Id()) << "a foreign timer reaches no element";
  }

  // Rectangles: a queued one is passed on after it is queued, one to draw
  // at once is answered 0 and kept from the old procedure; both leave the
  // host's table.
  hosted.Take();
  // The queued rectangle posts own.invalidate, which is passed on after it is handled; the
  // immediate one is drawn at once and kept from the old procedure.
  ASSERT_TRUE(PostInvalidateRect(hosted.window(), host.PendingRepaints(), RectF{10, 40, 50, 20}, REPAINT_QUEUED));
  PumpMessages();
  SendInvalidateRect(hosted.window(), host.PendingRepaints(), RectF{10, 40, 50, 20}, REPAINT_NOW);
  EXPECT_TRUE(MatchesSequence(hosted.Take(), {ExpectedMessage{own.invalidate, REPAINT_QUEUED, 0, kCheckWParam}}))
      << "only the queued one";
  // Handling either kind removes its entry from the host's pending table, leaving it empty.
  EXPECT_EQ(host.PendingRepaints().size(), 0u);
}

TEST(UIHostWindowProcedure, MouseLeaveOrDeactivationDuringAPressEndsItConsistently) {
  for (UINT ending : {static_cast<UINT>(WM_MOUSELEAVE), static_cast<UINT>(WM_ACTIVATE)}) {
    SCOPED_TRACE(ending == WM_MOUSELEAVE ? "mouse leave" : "deactivation");
    HostedWindow hosted(Only({WM_MOUSELEAVE, WM_ACTIVATE}), NoCaption());
    UIHost& host = hosted.host();
    ElementLog log;
    RecordingElement element("pressed", &log);
    ASSERT_NE(element.Create(hosted.host(), RectF{50, 50, 60, 30}, ELEM_BUTTON, 1), nullptr);
    struct Leave {
      UIElement* element;
      WPARAM wParam;
      LPARAM lParam;
    };
    std::vector<Leave> leaves;
    // The handler records the element and parameters the host reports on a mouse leave.
    host.SetMouseLeaveHandler([&leaves](HWND, UIElement* e, WPARAM w, LPARAM l, int) { leaves.push_back({e, w, l}); });
    // The point lies inside the element, so the press captures the mouse and marks the element
    // pressed, as the assertions require.
    hosted.Send(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(70, 60));
    ASSERT_TRUE(host.input().capturing());
    ASSERT_EQ(host.input().pressed(), &element);
    ASSERT_EQ(GetCapture(), hosted.window());
    hosted.Take();
    log.clear();

    // WA_INACTIVE makes the WM_ACTIVATE a deactivation; either message must drop the capture and
    // the pressed element and still be passed on.
    hosted.Send(ending, ending == WM_ACTIVATE ? WA_INACTIVE : 0, 0);
    EXPECT_FALSE(host.input().capturing());
    EXPECT_EQ(host.input().pressed(), nullptr);
    EXPECT_NE(GetCapture(), hosted.window());
    EXPECT_TRUE(MatchesSequence(hosted.Take(), {{ending}})) << "passed on";
    // Only a mouse leave also clears the hover and calls the leave handler once, with the pressed
    // element and zero parameters, and the element first logs UIM_MOUSELEAVE.
    if (ending == WM_MOUSELEAVE) {
      EXPECT_EQ(host.input().hover(), nullptr);
      ASSERT_EQ(leaves.size(), 1u);
      EXPECT_EQ(leaves[0].element, &element);
      EXPECT_EQ(leaves[0].wParam, 0u);
      EXPECT_EQ(leaves[0].lParam, 0);
      ASSERT_FALSE(log.empty());
      EXPECT_EQ(log[0].message, UIM_MOUSELEAVE);
    }

    // The release that follows clicks nothing.
    log.clear();
    // With no pressed element left, the release over the same point must not produce UIM_CLICK.
    hosted.Send(WM_LBUTTONUP, 0, MAKELPARAM(70, 60));
    for (const ElementEvent& event : log) EXPECT_NE(event.message, UIM_CLICK);
  }
}

}  // namespace

namespace {

// The owner may let the host go from any routine the host calls; the
// message then still reaches the window's own procedure.
TEST(UIHostWindowProcedure, ARoutineThatDestroysTheHostLeavesTheMessageToTheOldProcedure) {
  HostedWindow hosted(Only({WM_MOUSELEAVE, WM_MOUSEMOVE}), NoCaption());
  RecordingElement element("hovered", nullptr);
  ASSERT_NE(element.Create(hosted.host(), RectF{20, 40, 60, 30}, ELEM_BUTTON, 1), nullptr);
  hosted.Send(WM_MOUSEMOVE, 0, MAKELPARAM(30, 50));
  ASSERT_EQ(hosted.host().input().hover(), &element);
  hosted.Take();
  // The handler destroys the host while the host is still handling WM_MOUSELEAVE.
  hosted.host().SetMouseLeaveHandler([&hosted](HWND, UIElement*, WPARAM, LPARAM, int) { hosted.DestroyHost(); });

  hosted.Send(WM_MOUSELEAVE);
  // The message the host was handling still reaches the old procedure, the window property is
  // gone, and the element is left without a cell.
  EXPECT_TRUE(MatchesSequence(hosted.Take(), {{WM_MOUSELEAVE}}));
  EXPECT_EQ(GetPropA(hosted.window(), kHostWindowProperty), nullptr) << "the host detached as it went";
  EXPECT_EQ(element.Cell(), nullptr);
  // With the host gone, a later move goes straight to the window's own procedure.
  hosted.Send(WM_MOUSEMOVE, 0, MAKELPARAM(30, 50));
  EXPECT_TRUE(MatchesSequence(hosted.Take(), {{WM_MOUSEMOVE}})) << "the window's own procedure from now on";
}

}  // namespace
