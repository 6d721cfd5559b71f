// Element lifetime: an element deleted or destroyed while its window lives
// leaves nothing that points at it. Its memory is poisoned after deletion,
// so any later use of the old object through a stale pointer (a virtual
// call, a list link) crashes the test instead of passing by luck; and a new
// element made at the very same address must not receive what was queued
// for the old one.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "skin/element/ui_element.h"
#include "skin/host/ui_host.h"
#include "skin/element/element_paint.h"
#include "tests/skin/support/access_violations.h"
#include "tests/skin/support/attached_host.h"
#include "tests/skin/support/element_test_host.h"
#include "tests/skin/support/fenced.h"
#include "tests/support/message_sequence.h"

namespace {

// Routes what the host window procedure will route: the repaints, relays
// and element timers that come through the window's queue.
void DeliverQueuedElementMessages(ElementTestHost& fixture) {
  fixture.SetHandler([&fixture](UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    UIHost& host = fixture.host();
    const HostWindowMessages& own = HostMessages();
    result = 0;
    if (message == own.repaint) {
      host.RepaintElement(static_cast<ElementId>(lParam));
    } else if (message == own.relay1 || message == own.relay2) {
      host.RelayToElement(message == own.relay1 ? UIM_RELAY1 : UIM_RELAY2, wParam, static_cast<ElementId>(lParam));
    } else if (message == WM_TIMER) {
      host.OnElementTimer(wParam, lParam);
    } else {
      return false;
    }
    return true;
  });
}

// Lets the queue fill (a 1 ms timer fires meanwhile) and handles it all.
void PumpAWhile(ElementTestHost& fixture) {
  for (int i = 0; i < 5; ++i) {
    Sleep(10);
    fixture.Pump();
  }
}

// What the named element's class handler received, as a recording, with a
// separator where the log holds one.
std::vector<RecordedMessage> ReceivedBy(const ElementLog& log, const std::string& who) {
  std::vector<RecordedMessage> received;
  for (const ElementEvent& e : log) {
    if (e.who == "|") {
      received.push_back(kSeparatorMark);
    } else if (e.who == who && !e.bound) {
      received.push_back({e.message, e.wParam, e.lParam});
    }
  }
  return received;
}

void MarkStep(ElementLog& log) { log.push_back(ElementEvent{"|", 0, 0, 0, false}); }

// Storage for one element at a time, reused at the same address.
struct ElementSlot {
  alignas(RecordingElement) unsigned char bytes[sizeof(RecordingElement)];
  RecordingElement* Make(const char* name, ElementLog* log) { return new (bytes) RecordingElement(name, log); }
  // Deletes the element and fills its memory with garbage.
  void DeleteAndPoison(RecordingElement* element) {
    element->~RecordingElement();
    std::memset(bytes, 0xDD, sizeof bytes);
  }
};

TEST(ElementLifetime, ADeletedElementWithFocusHoverAndQueuedWorkLeavesNothingBehind) {
  ElementTestHost fixture;
  DeliverQueuedElementMessages(fixture);
  UIHost& host = fixture.host();
  ElementLog log;
  RecordingElement before("before", &log), after("after", &log), child("child", &log);
  ElementSlot slot;

  before.Create(fixture.host(), MakeRectF(0, 0, 20, 20), ELEM_BUTTON, 1);
  RecordingElement* doomed = slot.Make("doomed", &log);
  ASSERT_EQ(doomed->Create(fixture.host(), MakeRectF(30, 0, 20, 20), ELEM_BUTTON, 1), doomed);
  after.Create(fixture.host(), MakeRectF(60, 0, 20, 20), ELEM_BUTTON, 1);
  child.Create(doomed, MakeRectF(32, 2, 5, 5), ELEM_LABEL, 1);
  fixture.Pump();

  // The host's routing reaches the live element.
  log.clear();
  doomed->Repaint();
  fixture.Pump();
  EXPECT_TRUE(MatchesSequence(ReceivedBy(log, "doomed"), {{UIN_PAINT}}));

  // Everything the host can hold of it: the focus with its frame (by
  // keyboard), the mouse over it and a press it took, holding the capture,
  // and an access key; and work queued for it.
  host.FocusElement(doomed, true);
  host.OnMouse(WM_MOUSEMOVE, 0, MAKELPARAM(45, 15));
  host.OnMouse(WM_LBUTTONDOWN, 0, MAKELPARAM(45, 15));
  host.SetAccessKey(&before, 'B');
  host.SetAccessKey(doomed, 'D');
  const HostInput& input = host.input();
  ASSERT_TRUE(input.focus() == doomed && input.hover() == doomed && input.pressed() == doomed &&
              input.focusCue() == doomed && input.capturing() && input.accessKeys().size() == 2u);
  ASSERT_EQ(GetCapture(), fixture.window());
  const ElementId oldId = doomed->Id();
  doomed->Repaint();
  PostMessageA(fixture.window(), HostMessages().relay1, 7, static_cast<LPARAM>(oldId));
  StartElementTimer(fixture.window(), doomed, 1);
  log.clear();

  slot.DeleteAndPoison(doomed);

  EXPECT_EQ(input.focus(), nullptr);
  EXPECT_EQ(input.hover(), nullptr);
  EXPECT_EQ(input.pressed(), nullptr);
  EXPECT_EQ(input.focusCue(), nullptr);
  EXPECT_FALSE(input.capturing());
  EXPECT_NE(GetCapture(), fixture.window()) << "the capture held for its press is given back";
  ASSERT_EQ(input.accessKeys().size(), 1u);
  EXPECT_EQ(input.accessKeys()[0].element, &before);
  EXPECT_EQ(host.FirstTopLevel(), &before);
  EXPECT_EQ(before.nextSibling, &after);
  EXPECT_EQ(after.prevSibling, &before);
  EXPECT_EQ(host.LastTopLevel(), &after);
  EXPECT_EQ(ElementById(oldId), nullptr);
  EXPECT_EQ(child.cell, nullptr) << "its subtree is destroyed with it";
  EXPECT_EQ(child.parent.element(), nullptr);
  EXPECT_TRUE(MatchesSequence(ReceivedBy(log, "child"), {{UIN_DESTROYED}}));

  // A new element at the very same address, then the queued work arrives:
  // none of it reaches the newcomer.
  RecordingElement* reborn = slot.Make("reborn", &log);
  ASSERT_EQ(static_cast<void*>(reborn), static_cast<void*>(slot.bytes));
  ASSERT_EQ(reborn->Create(fixture.host(), MakeRectF(30, 0, 20, 20), ELEM_BUTTON, 1), reborn);
  EXPECT_NE(reborn->Id(), oldId);
  MarkStep(log);
  PumpAWhile(fixture);
  // Its own repaint still reaches it.
  MarkStep(log);
  reborn->Repaint();
  fixture.Pump();
  EXPECT_TRUE(MatchesSequence(ReceivedBy(log, "reborn"),
                              {{UIN_CREATED}, {UIN_PAINT}, kSeparatorEntry, kSeparatorEntry, Exactly(UIN_PAINT, 0, 0)}));
  slot.DeleteAndPoison(reborn);
  PumpAWhile(fixture);
}

TEST(ElementLifetime, QueuedWorkFindsOnlyLiveElementsOfItsOwnHost) {
  ElementTestHost fixture, other;
  ElementLog log;
  RecordingElement live("live", &log), foreign("foreign", &log), destroyed("destroyed", &log);
  live.Create(fixture.host(), MakeRectF(0, 0, 10, 10), ELEM_BUTTON);
  foreign.Create(other.host(), MakeRectF(0, 0, 10, 10), ELEM_BUTTON);
  destroyed.Create(fixture.host(), MakeRectF(0, 0, 10, 10), ELEM_BUTTON);
  const ElementId destroyedId = destroyed.Id();
  destroyed.Destroy();
  UIHost& host = fixture.host();
  log.clear();

  struct Case {
    const char* name;
    ElementId id;
    UIElement* found;
  };
  const Case cases[] = {
      {"a live element of the host", live.Id(), &live},
      {"another host's element", foreign.Id(), nullptr},
      {"a destroyed element", destroyedId, nullptr},
      {"no element", 0, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(host.LiveElement(c.id), c.found);
    log.clear();
    EXPECT_EQ(host.OnElementTimer(c.id, 0), c.found != nullptr);
    host.RepaintElement(c.id);
    host.RelayToElement(UIM_RELAY2, 9, c.id);
    if (c.found == nullptr) {
      EXPECT_TRUE(log.empty());
    } else {
      EXPECT_TRUE(MatchesSequence(ReceivedBy(log, "live"),
                                  {Exactly(WM_TIMER, c.id, 0), Exactly(UIN_PAINT, 0, 0), Exactly(UIM_RELAY2, 0, 9)}));
    }
  }
}

TEST(ElementLifetime, AHostThatGoesFirstLeavesNoElementPointingAtIt) {
  ElementLog log;
  RecordingElement parent("parent", &log), child("child", &log);
  {
    std::optional<ElementTestHost> fixture(std::in_place);
    parent.Create(fixture->host(), MakeRectF(0, 0, 40, 40), ELEM_LABEL, 1);
    child.Create(&parent, MakeRectF(5, 5, 10, 10), ELEM_LABEL, 1);
    log.clear();
    fixture.reset();
  }
  EXPECT_EQ(parent.site, nullptr);
  EXPECT_EQ(parent.cell, nullptr);
  EXPECT_EQ(child.site, nullptr);
  EXPECT_TRUE(MatchesSequence(ReceivedBy(log, "parent"), {{UIN_DESTROYED}}));
  EXPECT_TRUE(MatchesSequence(ReceivedBy(log, "child"), {{UIN_DESTROYED}}));
  // Their own deletion at the end of the test touches no host.
}


// --- an element deleted by code run for it ---

// The three elements of the cases: a parent with one child at the top of a
// real host's tree, and a later top-level sibling.
enum class Who { kParent, kChild, kSibling };

constexpr UINT kPoke = WM_APP + 5;  // any message a caller sends an element

// A fenced element (its memory inaccessible once deleted) owned by the
// test until a case deletes it.
using FencedElement = std::unique_ptr<Fenced<RecordingElement>>;

struct DeletingCase {
  const char* name;
  Who runner;      // the element whose code deletes
  Who victim;      // the element it deletes
  UINT trigger;    // on this message
  bool byBinding;  // a routine bound to the message deletes; otherwise the class's handler
  std::function<void(AttachedHost& f, UIElement& parent, UIElement& child)> drive;
};

void RepaintWholeWindow(AttachedHost& f) {
  PostInvalidateRect(f.window(), f.host().PendingRepaints(), RectF{0, 0, 300, 200}, REPAINT_QUEUED);
  PumpMessages();
}

// Whatever code run for an element deletes (the element itself from its
// handler or a bound routine, its parent or a sibling from its custom
// drawing), nothing reads or writes the deleted element afterwards: not
// the delivery that ran the code, not the destruction that told it, not
// the drawing walk, not the paint whose repair drew it. Its memory is
// fenced, so any such access faults.
TEST(ElementLifetime, AnElementDeletedByCodeRunForItIsTouchedNoMore) {
  const auto click = [](AttachedHost& f, UIElement&, UIElement&) {
    f.Mouse(WM_LBUTTONDOWN, 40, 55, kLeftButton);
    f.Mouse(WM_LBUTTONUP, 40, 55);
  };
  const auto repaint = [](AttachedHost& f, UIElement&, UIElement&) { RepaintWholeWindow(f); };
  const DeletingCase cases[] = {
      {"its handler, on a message sent to it", Who::kChild, Who::kChild, kPoke, false,
       [](AttachedHost&, UIElement&, UIElement& child) { ElementSend(&child, kPoke, 0, 0); }},
      {"its handler, on its click", Who::kChild, Who::kChild, UIM_CLICK, false, click},
      {"its handler, on the release of its press", Who::kChild, Who::kChild, WM_LBUTTONUP, false, click},
      {"its destroyed routine, destroyed alone", Who::kChild, Who::kChild, UIN_DESTROYED, true,
       [](AttachedHost&, UIElement&, UIElement& child) { child.Destroy(); }},
      {"its destroyed routine, its parent destroyed", Who::kChild, Who::kChild, UIN_DESTROYED, true,
       [](AttachedHost&, UIElement& parent, UIElement&) { parent.Destroy(); }},
      {"its destroyed routine, its host letting the window go", Who::kChild, Who::kChild, UIN_DESTROYED, true,
       [](AttachedHost& f, UIElement&, UIElement&) { f.host().Detach(); }},
      {"its custom drawing", Who::kChild, Who::kChild, UIM_CUSTOMDRAW, false, repaint},
      {"a child's custom drawing deletes its parent", Who::kChild, Who::kParent, UIM_CUSTOMDRAW, false, repaint},
      {"custom drawing deletes a later sibling", Who::kParent, Who::kSibling, UIM_CUSTOMDRAW, false, repaint},
      {"its custom drawing, in the repair its own paint asks for", Who::kChild, Who::kChild, UIM_CUSTOMDRAW, false,
       [](AttachedHost&, UIElement&, UIElement& child) {
         PaintContext context;
         if (child.BeginPaint(context)) child.EndPaint(context);
       }},
  };
  for (const DeletingCase& c : cases) {
    SCOPED_TRACE(c.name);
    AttachedHost f(kMouse);
    ElementLog log;
    FencedElement parent(new Fenced<RecordingElement>("parent", &log));
    FencedElement child(new Fenced<RecordingElement>("child", &log));
    FencedElement sibling(new Fenced<RecordingElement>("sibling", &log));
    ASSERT_NE(parent->Create(f.host(), RectF{20, 40, 100, 40}, ELEM_BUTTON, 1, 1), nullptr);
    ASSERT_NE(child->Create(parent.get(), RectF{30, 45, 40, 25}, ELEM_BUTTON, 1, 1), nullptr);
    ASSERT_NE(sibling->Create(f.host(), RectF{140, 40, 60, 30}, ELEM_BUTTON, 1, 1), nullptr);
    child->FadeInterval(60);  // its paint starts a fade timer after the repair
    PumpMessages();
    const auto element = [&](Who who) -> FencedElement& {
      return who == Who::kParent ? parent : who == Who::kChild ? child : sibling;
    };
    FencedElement& victim = element(c.victim);
    const std::string victimName = victim->name();
    const ElementId victimId = victim->Id();
    const UIElement* const victimAddress = victim.get();
    victim->BindLogging(c.trigger);

    bool armed = false;
    std::size_t deletedAt = 0;
    // Deletes the victim once, as its owner would; touches nothing after.
    const auto deleteVictim = [&] {
      if (!armed || !victim) return;
      armed = false;
      deletedAt = log.size();
      victim.reset();
    };
    Fenced<RecordingElement>& runner = *element(c.runner);
    if (c.byBinding) {
      runner.Bind(c.trigger, [deleteVictim](ElementParent, UIElement*, UINT, WPARAM, LPARAM) { deleteVictim(); });
    } else {
      runner.onMessage = [trigger = c.trigger, deleteVictim](RecordingElement&, UINT message, WPARAM, LPARAM,
                                                             LRESULT&) {
        if (message == trigger) deleteVictim();
      };
    }

    AccessViolations crashes;
    armed = true;
    UIElement& parentElement = *parent;
    UIElement& childElement = *child;
    c.drive(f, parentElement, childElement);

    ASSERT_FALSE(victim) << "the case deletes the victim";
    EXPECT_EQ(crashes.count(), 0) << "nothing touched the deleted element";
    EXPECT_EQ(ElementById(victimId), nullptr);
    for (std::size_t i = deletedAt; i < log.size(); ++i) {
      EXPECT_FALSE(log[i].who == victimName) << "message " << log[i].message << " reached it after it was deleted";
    }
    const std::size_t told = std::count_if(log.begin(), log.end(), [&](const ElementEvent& e) {
      return e.who == victimName && e.message == UIN_DESTROYED && !e.bound;
    });
    EXPECT_LE(told, 1u) << "told of its destruction once at most";
    const HostInput& input = f.host().input();
    for (const UIElement* named : {input.focus(), input.hover(), input.pressed(), input.focusCue()}) {
      EXPECT_NE(named, victimAddress) << "the host names no element that has gone";
    }
    f.Clear();
  }
}

}  // namespace
