// Element lifetime: an element deleted or destroyed while its window lives
// leaves nothing that points at it. Its memory is poisoned after deletion,
// so any later use of the old object through a stale pointer (a virtual
// call, a list link) crashes the test instead of passing by luck; and a new
// element made at the very same address must not receive what was queued
// for the old one.
#include <gtest/gtest.h>

#include <cstring>
#include <new>
#include <optional>
#include <vector>

#include "skin/element/ui_element.h"
#include "skin/host/ui_host.h"
#include "skin/element/element_paint.h"
#include "tests/skin/support/element_test_host.h"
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

}  // namespace
