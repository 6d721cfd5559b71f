// The element's properties and messaging: ElementSend and bindings, moving
// and resizing, visibility, the disabled dimming, the fade level, tooltips
// and the repaint requests a host receives.
#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "skin/element/ui_element.h"
#include "tests/skin/support/element_test_host.h"

namespace {

// The messages of a log as "who:message" (bound routines marked), for order
// checks.
std::vector<std::string> Sequence(const ElementLog& log) {
  // One string per event; bound events carry "/bound", so a class handler's entry and a binding's
  // entry for the same message stay apart.
  std::vector<std::string> out;
  for (const ElementEvent& ev : log)
    out.push_back(ev.who + ":" + std::to_string(ev.message) + (ev.bound ? "/bound" : ""));
  return out;
}

// Builds one expected entry in the same form Sequence writes.
std::string Seen(const char* who, UINT message, bool bound = false) {
  return std::string(who) + ":" + std::to_string(message) + (bound ? "/bound" : "");
}

// ElementSend answers what the class's handler answers and then calls the binding with the same
// arguments. The binding hears an empty parent for a top-level element and the parent element for
// a child; a null element answers 0 and reaches nothing.
TEST(ElementSend, AnswersTheHandlerAndCallsTheBindingAfterIt) {
  ElementTestHost fixture;
  ElementLog log;
  RecordingElement parent("P", &log), top("T", &log), child("C", &log);
  parent.Create(fixture.host(), MakeRectF(0, 0, 50, 50), ELEM_LABEL);
  top.Create(fixture.host(), MakeRectF(0, 0, 50, 50), ELEM_LABEL);
  child.Create(&parent, MakeRectF(0, 0, 10, 10), ELEM_BUTTON);

  // What each binding saw of the parent, and how many times it ran.
  struct Call {
    ElementParent parent;
    UIElement* element;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
  };
  std::vector<Call> calls;
  // The recorder logs itself as a bound event, so the log shows where the binding ran relative to
  // the class's handler.
  auto recorder = [&calls, &log](ElementParent p, UIElement* e, UINT m, WPARAM w, LPARAM l) {
    calls.push_back(Call{p, e, m, w, l});
    log.push_back(ElementEvent{"binding", m, w, l, true});
  };
  top.Bind(UIM_CLICK, recorder);
  child.Bind(UIM_CLICK, recorder);
  // Distinct answers, one of them negative, show that the handler's answer comes back unchanged
  // and is not replaced by the binding.
  top.answers[UIM_CLICK] = 77;
  child.answers[UIM_CLICK] = -1;

  struct Case {
    const char* name;
    UIElement* element;
    UINT message;
    LRESULT answer;
    bool bound;
    ElementParent parent;  // what the binding hears of the parent
  };
  const Case cases[] = {
      {"top level: four arguments", &top, UIM_CLICK, 77, true, ElementParent{}},
      {"child: the parent element first", &child, UIM_CLICK, -1, true, ElementParent{&parent}},
      {"a message without a binding", &top, UIM_MOUSEENTER, 0, false, ElementParent{}},
      {"null element: 0, nothing called", nullptr, UIM_CLICK, 0, false, ElementParent{}},
  };
  for (const Case& tc : cases) {
    SCOPED_TRACE(tc.name);
    log.clear();
    calls.clear();
    EXPECT_EQ(ElementSend(tc.element, tc.message, 5, 6), tc.answer);
    // Asserted so that a case whose binding never ran stops before calls[0] is read.
    ASSERT_EQ(calls.size(), tc.bound ? 1u : 0u);
    if (tc.bound) {
      EXPECT_EQ(calls[0].parent, tc.parent);
      EXPECT_EQ(static_cast<bool>(calls[0].parent), tc.parent.element() != nullptr);
      EXPECT_EQ(calls[0].element, tc.element);
      EXPECT_EQ(calls[0].message, tc.message);
      EXPECT_EQ(calls[0].wParam, 5u);
      EXPECT_EQ(calls[0].lParam, 6);
      ASSERT_EQ(log.size(), 2u);
      EXPECT_FALSE(log[0].bound) << "the class's handler runs first";
      EXPECT_TRUE(log[1].bound);
    } else {
      // A message without a binding still reaches the class's handler once; a null element logs
      // nothing.
      EXPECT_EQ(log.size(), tc.element ? 1u : 0u);
    }
  }

  // After SetParent(window) the binding hears the window as the parent.
  top.SetParent(fixture.window());
  calls.clear();
  // The member Send gives the same answer as ElementSend.
  EXPECT_EQ(top.Send(UIM_CLICK, 0, 0), 77);
  ASSERT_EQ(calls.size(), 1u);
  // The parent tests true when it holds a window, even with no element.
  EXPECT_TRUE(calls[0].parent);
  EXPECT_EQ(calls[0].parent.window(), fixture.window());
  EXPECT_EQ(calls[0].parent.element(), nullptr);
}

// Binding a message that is already bound replaces its routine in its own slot; a new message is
// appended. Four Bind calls therefore leave three entries, in the order click, shown, hidden.
TEST(ElementBind, RebindingReplacesInPlaceNewMessagesAppend) {
  ElementTestHost fixture;
  RecordingElement e("E", nullptr);
  e.Create(fixture.host(), MakeRectF(0, 0, 10, 10), ELEM_BUTTON);
  std::vector<std::string> calls;
  auto named = [&calls](std::string name) {
    return [&calls, name](ElementParent, UIElement*, UINT, WPARAM, LPARAM) { calls.push_back(name); };
  };
  e.Bind(UIM_CLICK, named("click1"));
  e.Bind(UIM_SHOWN, named("shown"));
  e.Bind(UIM_CLICK, named("click2"));
  e.Bind(UIM_HIDDEN, named("hidden"));

  ASSERT_EQ(e.bindings.count(), 3);
  const UINT order[] = {UIM_CLICK, UIM_SHOWN, UIM_HIDDEN};
  for (int i = 0; i < 3; ++i) EXPECT_EQ(e.bindings.entries()[i].message, order[i]);
  e.Send(UIM_CLICK, 0, 0);
  e.Send(UIM_HIDDEN, 0, 0);
  e.Send(UIM_SHOWN, 0, 0);
  // "click2" shows the replacement took effect; the calls follow the order of the Sends, not the
  // order of the table.
  EXPECT_EQ(calls, (std::vector<std::string>{"click2", "hidden", "shown"}));
}

// The first click's routine replaces its own binding while it runs and grows the table around
// itself. The counts of 1 and 1 require that the running routine finishes once and that the second
// click runs only its replacement.
TEST(ElementSend, ABindingMayRebindItsOwnMessageWhileRunning) {
  ElementTestHost fixture;
  RecordingElement e("E", nullptr);
  e.Create(fixture.host(), MakeRectF(0, 0, 10, 10), ELEM_BUTTON);
  int first = 0, second = 0;
  e.Bind(UIM_CLICK, [&](ElementParent, UIElement* self, UINT, WPARAM, LPARAM) {
    ++first;
    for (UINT m = UIM_SETFOCUS; m <= UIM_RELAY2; ++m)  // grows the table under the running routine
      self->Bind(m, [&](ElementParent, UIElement*, UINT, WPARAM, LPARAM) { ++second; });
  });
  e.Send(UIM_CLICK, 0, 0);
  e.Send(UIM_CLICK, 0, 0);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1);
}

// visible is passed to Create, and a hidden element asks for no repaint. resized says whether one
// UIM_RESIZED is expected, carrying the new width and height.
struct MoveCase {
  const char* name;
  RectF start;
  int visible;
  std::function<void(UIElement&)> act;
  RectF expected;
  bool resized;
  bool repainted;  // HostMessages().repaintRects sent
};

TEST(ElementMove, TruncatesResizesAndAsksForRepaints) {
  // Positions truncate toward zero: Left(30) on (10.6, 20.7) gives (30, 20), and the width 70 is
  // unchanged, so no resize. With a width of 70.5 the same call makes it 70, a change of size, so
  // a new bitmap is made. Rect truncates 3.9, -2.5, 30.99 and 12.2 to 3, -2, 30 and 12.
  const MoveCase cases[] = {
      {"Left keeps the truncated rest", MakeRectF(10.6f, 20.7f, 70, 24), 1, [](UIElement& e) { e.Left(30); },
       MakeRectF(30, 20, 70, 24), false, true},
      {"a fractional width becomes whole: a new bitmap", MakeRectF(10.6f, 20.7f, 70.5f, 24), 1,
       [](UIElement& e) { e.Left(30); }, MakeRectF(30, 20, 70, 24), true, true},
      {"Top", MakeRectF(1, 2, 30, 10), 1, [](UIElement& e) { e.Top(-5); }, MakeRectF(1, -5, 30, 10), false, true},
      {"Width", MakeRectF(1, 2, 30, 10), 1, [](UIElement& e) { e.Width(50); }, MakeRectF(1, 2, 50, 10), true, true},
      {"Height", MakeRectF(1, 2, 30, 10), 1, [](UIElement& e) { e.Height(4); }, MakeRectF(1, 2, 30, 4), true, true},
      {"Rect truncates every part", MakeRectF(1, 2, 30, 10), 1,
       [](UIElement& e) { e.Rect(MakeRectF(3.9f, -2.5f, 30.99f, 12.2f)); }, MakeRectF(3, -2, 30, 12), true, true},
      {"hidden: no repaint", MakeRectF(1, 2, 30, 10), 0, [](UIElement& e) { e.Move(5, 6); },
       MakeRectF(5, 6, 30, 10), false, false},
      {"repaint 0: none", MakeRectF(1, 2, 30, 10), 1,
       [](UIElement& e) { e.Move(5, 6, 40, 10, 0); }, MakeRectF(5, 6, 40, 10), true, false},
      {"to zero width: no surfaces, still told", MakeRectF(1, 2, 30, 10), 1,
       [](UIElement& e) { e.Width(0); }, MakeRectF(1, 2, 0, 10), true, true},
  };
  for (const MoveCase& tc : cases) {
    SCOPED_TRACE(tc.name);
    ElementTestHost fixture;
    ElementLog log;
    RecordingElement e("E", &log);
    e.Create(fixture.host(), tc.start, ELEM_BUTTON, tc.visible);
    fixture.Pump();
    fixture.ClearMessages();
    // The bitmap before the move, to check that a move keeping the size keeps the same bitmap.
    GpBitmap* oldBitmap = e.bitmap.get();
    log.clear();

    tc.act(e);

    EXPECT_EQ(e.rect, tc.expected);
    // previousRect holds the rectangle as it was before the move, fractions included.
    EXPECT_EQ(e.previousRect, tc.start);
    std::vector<ElementEvent> resized;
    for (const ElementEvent& ev : log)
      if (ev.message == UIM_RESIZED) resized.push_back(ev);
    ASSERT_EQ(resized.size(), tc.resized ? 1u : 0u);
    if (tc.resized) {
      EXPECT_EQ(resized[0].wParam, static_cast<WPARAM>(tc.expected.width));
      EXPECT_EQ(resized[0].lParam, static_cast<LPARAM>(tc.expected.height));
      // Surfaces exist only when both sides are at least one pixel; at zero width the element is
      // still told of its new size but has no bitmap or graphics.
      const bool hasSize = tc.expected.width >= 1 && tc.expected.height >= 1;
      ASSERT_EQ(e.bitmap != nullptr, hasSize);
      EXPECT_EQ(e.graphics != nullptr, hasSize);
      if (hasSize) {
        UINT width = 0;
        GdipGetImageWidth(e.bitmap.get(), &width);
        EXPECT_EQ(width, static_cast<UINT>(tc.expected.width));
      }
    } else {
      EXPECT_EQ(e.bitmap.get(), oldBitmap) << "same size: the bitmap is kept";
    }
    // REPAINTRECTS is sent: the host has it before Move returns.
    const auto repaints = fixture.MessagesOf(HostMessages().repaintRects);
    ASSERT_EQ(repaints.size(), tc.repainted ? 1u : 0u);
    if (tc.repainted) {
      // The repaint request carries both the old and the new rectangle, so the host can repaint
      // the place left and the place taken.
      EXPECT_EQ(repaints[0].rect, tc.start);
      EXPECT_EQ(repaints[0].secondRect, tc.expected);
    }
  }
}

TEST(ElementMove, ChildrenFollowInWholePixels) {
  ElementTestHost fixture;
  RecordingElement p("P", nullptr), c("C", nullptr), g("G", nullptr);
  p.Create(fixture.host(), MakeRectF(10.5f, 40, 100, 100), ELEM_LABEL);
  c.Create(&p, MakeRectF(12, 42, 50, 50), ELEM_LABEL);
  g.Create(&c, MakeRectF(14.25f, 44, 10, 10), ELEM_LABEL);
  // Children move by whole pixels: the child goes from 12 to 21 and from 42 to 32, and the
  // grandchild keeps its fraction, from 14.25 to 23.25.
  p.Move(20, 30);
  // dx = trunc(10.5 - 20) = -9, dy = trunc(40 - 30) = 10.
  EXPECT_EQ(c.rect, MakeRectF(21, 32, 50, 50));
  EXPECT_EQ(g.rect, MakeRectF(23.25f, 34, 10, 10));
  EXPECT_EQ(c.previousRect, RectF{}) << "children are shifted, not moved";
}

// Visible answers the value it was given. Only a change notifies the element, with UIM_HIDDEN or
// UIM_SHOWN, and then posts one invalidate of the element's whole rectangle with REPAINT_QUEUED.
// Any non-zero value counts as shown.
TEST(ElementVisible, ChangesAreNotifiedThenInvalidated) {
  struct Case {
    const char* name;
    int start;
    int value;
    std::vector<UINT> notified;
    int invalidations;
  };
  const Case cases[] = {
      {"show a visible element: nothing", 1, 1, {}, 0},
      {"hide a visible element", 1, 0, {UIM_HIDDEN}, 1},
      {"show a hidden element", 0, 1, {UIM_SHOWN}, 1},
      {"any non-zero shows", 0, 2, {UIM_SHOWN}, 1},
      {"hide a hidden element: nothing", 0, 0, {}, 0},
  };
  for (const Case& tc : cases) {
    SCOPED_TRACE(tc.name);
    ElementTestHost fixture;
    ElementLog log;
    RecordingElement e("E", &log);
    e.Create(fixture.host(), MakeRectF(3, 4, 20, 10), ELEM_BUTTON, tc.start);
    fixture.Pump();
    fixture.ClearMessages();
    log.clear();
    EXPECT_EQ(e.Visible(tc.value), tc.value);
    std::vector<UINT> notified;
    for (const ElementEvent& ev : log) notified.push_back(ev.message);
    EXPECT_EQ(notified, tc.notified);
    // The invalidate is posted, so it can be read only after a pump.
    fixture.Pump();
    const auto invalidations = fixture.MessagesOf(HostMessages().invalidate);
    ASSERT_EQ(static_cast<int>(invalidations.size()), tc.invalidations);
    if (tc.invalidations) {
      EXPECT_EQ(invalidations[0].rect, MakeRectF(3, 4, 20, 10));
      EXPECT_EQ(invalidations[0].wParam, static_cast<WPARAM>(REPAINT_QUEUED));
    }
  }
}

// Disabling scales maxAlpha down by a default factor and enabling scales it back up, within 0 to
// 255: 255 becomes 242, 201 becomes 190, and 242 comes back as 254, not 255. A class answering 0
// to UIM_DISABLE keeps its level but is still told. A value equal to the current state sends
// nothing and asks for no repaint.
TEST(ElementDisabled, DimsByTheDefaultFactorWithinRange) {
  struct Case {
    const char* name;
    int maxAlpha;      // before the change
    int startDisabled;
    int value;
    LRESULT answer;    // the class's answer to UIM_DISABLE
    int expectedMax;
    bool notified;
  };
  const Case cases[] = {
      {"disable from 255", 255, 0, 1, -1, 242, true},
      {"enable from 242", 242, 1, 0, -1, 254, true},
      {"any non-zero disables", 201, 0, 5, -1, 190, true},
      {"a class that draws its own disabled look", 255, 0, 1, 0, 255, true},
      {"unchanged: nothing sent", 255, 1, 1, -1, 255, false},
      {"enable at 255 stays a level", 255, 1, 0, -1, 255, true},
      {"disable below zero stays a level", -40, 0, 1, -1, 0, true},
  };
  for (const Case& tc : cases) {
    SCOPED_TRACE(tc.name);
    ElementTestHost fixture;
    ElementLog log;
    RecordingElement e("E", &log);
    e.Create(fixture.host(), MakeRectF(0, 0, 20, 10), ELEM_BUTTON, 1);
    e.disabled = tc.startDisabled;
    e.MaxAlpha(tc.maxAlpha);
    e.answers[UIM_DISABLE] = tc.answer;
    fixture.Pump();
    fixture.ClearMessages();
    log.clear();

    EXPECT_EQ(e.Disabled(tc.value), tc.value);
    EXPECT_EQ(e.maxAlpha, tc.expectedMax);
    // Notified means that any message at all reached the element's log.
    EXPECT_EQ(!log.empty(), tc.notified);
    fixture.Pump();
    EXPECT_EQ(fixture.MessagesOf(HostMessages().invalidate).size(), tc.notified ? 1u : 0u);
  }
}

// Disabling a focused element first takes the focus away with UIM_KILLFOCUS, then sends
// UIM_MOUSELEAVE and UIM_DISABLE. An unfocused element gets only the last two, and the focus stays
// where it was. Each message reaches the class's handler and then its binding; UIM_DISABLE carries
// 1 in lParam and the others 0.
TEST(ElementDisabled, TheFocusedElementLosesTheFocusFirst) {
  ElementTestHost fixture;
  ElementLog log;
  RecordingElement e("E", &log), other("O", &log);
  e.Create(fixture.host(), MakeRectF(0, 0, 20, 10), ELEM_BUTTON, 1);
  other.Create(fixture.host(), MakeRectF(0, 0, 20, 10), ELEM_BUTTON, 1);
  for (UINT m : {UIM_KILLFOCUS, UIM_MOUSELEAVE, UIM_DISABLE}) {
    e.BindLogging(m);
    other.BindLogging(m);
  }
  e.answers[UIM_DISABLE] = -1;
  other.answers[UIM_DISABLE] = -1;
  fixture.host().FocusElement(&e, false);
  EXPECT_EQ(e.HasFocus(), 1);
  EXPECT_EQ(other.HasFocus(), 0);
  log.clear();

  other.Disabled(1);  // not focused: the focus stays where it is
  EXPECT_EQ(fixture.host().FocusedElement(), &e);
  e.Disabled(1);
  EXPECT_EQ(fixture.host().FocusedElement(), nullptr);
  const std::vector<std::string> expected = {
      Seen("O", UIM_MOUSELEAVE), Seen("O", UIM_MOUSELEAVE, true), Seen("O", UIM_DISABLE), Seen("O", UIM_DISABLE, true),
      Seen("E", UIM_KILLFOCUS),  Seen("E", UIM_KILLFOCUS, true),  Seen("E", UIM_MOUSELEAVE),
      Seen("E", UIM_MOUSELEAVE, true), Seen("E", UIM_DISABLE), Seen("E", UIM_DISABLE, true)};
  EXPECT_EQ(Sequence(log), expected);
  for (const ElementEvent& ev : log) {
    EXPECT_EQ(ev.wParam, 0u);
    EXPECT_EQ(ev.lParam, ev.message == UIM_DISABLE ? 1 : 0);
  }
  EXPECT_EQ(e.HasFocus(), 0);
}

// Alpha keeps the level between 0 and a ceiling of maxAlpha, at most 255. Without fade effects the
// level goes to the ceiling at once. Reaching the ceiling ends the fade: the timer is stopped and
// the snapshot dropped. A level at 0 or inside the range leaves both in place.
TEST(ElementAlpha, StaysWithinZeroAndTheCeiling) {
  struct Case {
    const char* name;
    bool fadeEffects;
    int maxAlpha;
    int value;
    int expected;
    bool fadeOver;  // timer stopped, previous image dropped
  };
  const Case cases[] = {
      {"above the ceiling", true, 255, 300, 255, true},
      {"inside a fade", true, 255, 100, 100, false},
      {"no fades: at once to the ceiling", false, 255, 100, 255, true},
      {"below zero", true, 255, -20, 0, false},
      {"a lowered ceiling", true, 242, 250, 242, true},
      {"a ceiling above 255", true, 300, 280, 255, true},
      {"no fades, ceiling above 255", false, 400, 10, 255, true},
  };
  for (const Case& tc : cases) {
    SCOPED_TRACE(tc.name);
    ElementTestHostOptions options;
    options.fadeEffects = tc.fadeEffects;
    ElementTestHost fixture(options);
    RecordingElement e("E", nullptr);
    e.Create(fixture.host(), MakeRectF(0, 0, 20, 10), ELEM_BUTTON, 1);
    e.MaxAlpha(tc.maxAlpha);
    // A fade in progress is set up by hand: a snapshot as the previous image and a timer named by
    // the element's id. The timer is 10 s long, so it does not fire during the case.
    GpBitmap* snapshot = nullptr;
    GdipCloneBitmapAreaI(0, 0, 20, 10, kElementPixelFormat, e.bitmap.get(), &snapshot);
    ASSERT_NE(snapshot, nullptr);
    e.previousImage.reset(snapshot);
    const UINT_PTR timer = SetTimer(fixture.window(), e.Id(), 10000, nullptr);
    ASSERT_NE(timer, 0u);

    EXPECT_EQ(e.Alpha(tc.value), tc.expected);
    EXPECT_EQ(e.alpha, tc.expected);
    EXPECT_EQ(e.previousImage == nullptr, tc.fadeOver);
    // KillTimer fails exactly when Alpha has already stopped the timer.
    EXPECT_EQ(KillTimer(fixture.window(), e.Id()) == FALSE, tc.fadeOver)
        << "the fade timer is stopped exactly when the fade is over";
  }
}

// Invalidate and PostInvalidate copy the rectangle when they are called, so the later move and
// destruction do not change what the host reads. A null element posts nothing, and each message
// takes its own entry out of the host's pending table.
TEST(ElementInvalidate, PostsTheRectangleAsItWasForTheHostToReadLater) {
  ElementTestHost fixture;
  RecordingElement e("E", nullptr);
  e.Create(fixture.host(), MakeRectF(7, 8, 30, 20), ELEM_BUTTON, 1);
  fixture.Pump();
  fixture.ClearMessages();

  e.Invalidate();
  PostInvalidate(fixture.window(), &e, REPAINT_FIRST);
  // Before the host reads them, the element moves and is destroyed.
  e.Move(50, 60, 10, 10, 0);
  DestroyElementChain(fixture.host().FirstTopLevel());
  PostInvalidate(fixture.window(), nullptr, REPAINT_NOW);  // nothing to post
  fixture.Pump();

  const auto received = fixture.MessagesOf(HostMessages().invalidate);
  ASSERT_EQ(received.size(), 2u);
  EXPECT_EQ(received[0].wParam, static_cast<WPARAM>(REPAINT_QUEUED));
  EXPECT_EQ(received[1].wParam, static_cast<WPARAM>(REPAINT_FIRST));
  for (const HostMessage& m : received) EXPECT_EQ(m.rect, MakeRectF(7, 8, 30, 20));
  EXPECT_NE(received[0].lParam, reinterpret_cast<LPARAM>(&e.rect)) << "never the element's own rectangle";

  PendingRects& pending = fixture.host().PendingRepaints();
  EXPECT_EQ(pending.size(), 0u) << "each taken by its message";

  // A post that cannot be made keeps nothing and says so.
  EXPECT_FALSE(PostInvalidateRect(nullptr, pending, MakeRectF(0, 0, 1, 1), REPAINT_QUEUED));
  // A window made and destroyed at once gives a handle that names no window.
  HWND gone = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 5, 5, nullptr, nullptr, nullptr, nullptr);
  DestroyWindow(gone);
  EXPECT_FALSE(PostInvalidateRect(gone, pending, MakeRectF(0, 0, 1, 1), REPAINT_QUEUED));
  EXPECT_EQ(pending.size(), 0u);
}

// Repaint posts its request and sends nothing; the message names the element by its non-zero id in
// lParam, with wParam 0.
TEST(ElementRepaint, PostsTheElementToItsWindow) {
  ElementTestHost fixture;
  RecordingElement e("E", nullptr);
  e.Create(fixture.host(), MakeRectF(0, 0, 10, 10), ELEM_BUTTON);
  fixture.Pump();
  fixture.ClearMessages();
  e.Repaint();
  EXPECT_TRUE(fixture.messages().empty()) << "posted, not sent";
  fixture.Pump();
  const auto repaints = fixture.MessagesOf(HostMessages().repaint);
  ASSERT_EQ(repaints.size(), 1u);
  EXPECT_EQ(repaints[0].wParam, 0u);
  EXPECT_EQ(repaints[0].lParam, static_cast<LPARAM>(e.Id())) << "named by its id, not its address";
  EXPECT_NE(e.Id(), 0u);
}

// Each setter stores its value and answers it. Tag keeps UTF-8 text unchanged. Cursor turns a
// system cursor id into the loaded cursor, and with its second argument true returns the given
// handle as the cursor. For this element both Self and Cell answer the element itself.
TEST(ElementAccessors, StoreAndAnswerTheirFields) {
  ElementTestHost fixture;
  RecordingElement e("E", nullptr);
  e.Create(fixture.host(), MakeRectF(0, 0, 10, 10), ELEM_BUTTON);
  EXPECT_EQ(e.Focusable(0), 0);
  EXPECT_EQ(e.focusable, 0);
  EXPECT_EQ(e.FadeInterval(45), 45);
  EXPECT_EQ(e.Tag("名字|1|2"), "名字|1|2");
  EXPECT_EQ(e.tag, "名字|1|2");
  EXPECT_EQ(e.Cursor(reinterpret_cast<ULONG_PTR>(IDC_HAND)), LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_HAND)));
  HCURSOR own = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_CROSS));
  EXPECT_EQ(e.Cursor(reinterpret_cast<ULONG_PTR>(own), true), own);
  EXPECT_EQ(e.Self(), &e);
  EXPECT_EQ(e.Cell(), &e);
  EXPECT_EQ(e.Window(), fixture.window());
  EXPECT_EQ(e.MaxAlpha(120, true), 120);
  fixture.Pump();
  EXPECT_EQ(fixture.MessagesOf(HostMessages().invalidate).size(), 1u) << "MaxAlpha with invalidate asks for a repaint";
}

// The number of tools the tooltip control holds.
int ToolCount(HWND tooltip) { return static_cast<int>(SendMessageA(tooltip, TTM_GETTOOLCOUNT, 0, 0)); }

// The host has a single tool, which it moves between elements. Storing text alone changes nothing;
// passing true puts the tool on the element, with its edges truncated: 10.7, 20.2, 10.7 + 30.6 =
// 41.3 and 20.2 + 15.5 = 35.7 give 10, 20, 41 and 35.
TEST(ElementTooltip, PutsTheHostsOneToolOnTheElement) {
  ElementTestHost fixture;  // attaching gives the host its tooltip control
  HWND tooltip = fixture.host().tooltip().window();
  ASSERT_NE(tooltip, nullptr);
  const ToolInfo& tool = fixture.host().tooltip().tool();
  RecordingElement a("A", nullptr), b("B", nullptr);
  a.Create(fixture.host(), MakeRectF(10.7f, 20.2f, 30.6f, 15.5f), ELEM_BUTTON, 1);
  b.Create(fixture.host(), MakeRectF(50, 5, 20, 10), ELEM_BUTTON, 1);

  EXPECT_EQ(a.TooltipText("确定"), "确定");
  EXPECT_EQ(ToolCount(tooltip), 0) << "storing the text alone puts no tool";
  a.TooltipText("确定", true);
  EXPECT_EQ(ToolCount(tooltip), 1);
  const RECT expected{10, 20, 41, 35};  // each edge truncated
  EXPECT_TRUE(EqualRect(&tool.rect, &expected));
  EXPECT_EQ(tool.text, "确定");

  // The host's own call with the element's text (the hover path).
  b.tooltipText = "取消";
  // The host's call takes the text from the element's own tooltipText field.
  fixture.host().Tooltip(&b);
  EXPECT_EQ(ToolCount(tooltip), 1) << "one tool, moved";
  EXPECT_EQ(tool.text, "取消");
  EXPECT_EQ(tool.rect.left, 50);

  char text[64] = {};
  ToolInfo asked = tool;  // the control is asked with a record of its own
  TTTOOLINFOA info = asked.Layout();
  // The control writes the tip into this local buffer, whose size is given in wParam.
  info.lpszText = text;
  SendMessageA(tooltip, TTM_GETTEXTA, sizeof(text), reinterpret_cast<LPARAM>(&info));
  EXPECT_STREQ(text, "取消") << "the control holds the tip";

  fixture.host().Tooltip(nullptr);
  EXPECT_EQ(ToolCount(tooltip), 1) << "no element: the tool stays";
  // Setting an empty text takes the tool off the control altogether.
  b.SetTooltip("");
  EXPECT_EQ(ToolCount(tooltip), 0) << "an empty text removes the tool";

  RecordingElement homeless("H", nullptr);  // never created: no host, nothing called
  homeless.SetTooltip("x");
  EXPECT_EQ(ToolCount(tooltip), 0);
}

}  // namespace
