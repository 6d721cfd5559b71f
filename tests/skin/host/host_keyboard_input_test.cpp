// The host's keyboard dispatch and focus on a test host: the focused
// element first, Tab through the top-level list, clicks by Enter and Space
// and by access keys, the access-key list, and moving the focus by code.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "skin/element/element_messages.h"
#include "skin/host/ui_host.h"
#include "tests/skin/support/input_test_host.h"

namespace {

constexpr LPARAM kAltKeyData = 0x20000001;  // a WM_SYSKEYDOWN's lParam: repeat 1, Alt down

TEST(HostFocus, FocusElementMovesTheFocusWithNotificationsAndNoEvents) {
  InputTestHost f;
  RecordingElement& a = f.Add("a", {10, 10, 50, 20});
  RecordingElement& b = f.Add("b", {10, 40, 50, 20});
  f.host().FocusElement(&a, false);
  EXPECT_EQ(f.trail, (Trail{"a:SETFOCUS"}));
  EXPECT_EQ(f.host().input().focus(), &a);
  EXPECT_EQ(f.host().input().focusCue(), nullptr);

  f.Clear();
  f.host().FocusElement(&b, true);
  EXPECT_EQ(f.trail, (Trail{"a:KILLFOCUS", "b:SETFOCUS"}));
  EXPECT_EQ(f.host().input().focusCue(), &b);
  const ElementEvent kill = f.Only("a", UIM_KILLFOCUS);
  EXPECT_EQ(kill.wParam, 0u);
  EXPECT_EQ(kill.lParam, reinterpret_cast<LPARAM>(&b));
  const ElementEvent set = f.Only("b", UIM_SETFOCUS);
  EXPECT_EQ(set.lParam, reinterpret_cast<LPARAM>(&a));
}

TEST(HostFocus, FocusElementRefusesWhatCannotTakeTheFocus) {
  const struct {
    const char* what;
    void (*spoil)(UIElement&);
  } cases[] = {
      {"disabled", [](UIElement& e) { e.disabled = 1; }},
      {"hidden", [](UIElement& e) { e.visible = 0; }},
      {"visible other than 1", [](UIElement& e) { e.visible = 2; }},
      {"not focusable", [](UIElement& e) { e.focusable = 0; }},
      {"a caption button", [](UIElement& e) { e.type = ELEM_CAPTION_BUTTON; }},
  };
  for (const auto& c : cases) {
    InputTestHost f;
    RecordingElement& a = f.Add("a", {10, 10, 50, 20});
    RecordingElement& b = f.Add("b", {10, 40, 50, 20});
    f.host().FocusElement(&a, true);
    c.spoil(b);
    f.Clear();
    f.host().FocusElement(&b, true);
    EXPECT_EQ(f.trail, Trail{}) << c.what;
    EXPECT_EQ(f.host().input().focus(), &a) << c.what;
    EXPECT_EQ(f.host().input().focusCue(), &a) << c.what;
  }
  // The focus itself, null, and an element of another host.
  InputTestHost f;
  RecordingElement& a = f.Add("a", {10, 10, 50, 20});
  InputTestHost other;
  RecordingElement& stranger = other.Add("stranger", {10, 10, 50, 20});
  f.host().FocusElement(&a, false);
  f.Clear();
  f.host().FocusElement(&a, true);
  f.host().FocusElement(nullptr, true);
  f.host().FocusElement(&stranger, true);
  EXPECT_EQ(f.trail, Trail{});
  EXPECT_EQ(other.trail, Trail{});
  EXPECT_EQ(f.host().input().focus(), &a);
  EXPECT_EQ(f.host().input().focusCue(), nullptr);
}

// A top-level list with every kind of element Tab must skip: a caption
// button, a label, a hidden and a disabled button, between buttons a, b, c.
struct TabFixture {
  TabFixture() {
    f.Add("caption", {270, 5, 20, 20}, nullptr, ELEM_CAPTION_BUTTON, 1);
    f.Add("a", {10, 10, 50, 20});
    f.AddPassive("label", {10, 40, 50, 20});
    f.Add("hidden", {10, 70, 50, 20}).visible = 0;
    f.Add("b", {10, 100, 50, 20});
    f.Add("disabled", {10, 130, 50, 20}).disabled = 1;
    f.Add("c", {10, 160, 50, 20});
    f.Clear();
  }
  std::string Tab() {
    f.host().OnKeyDown(WM_KEYDOWN, VK_TAB, 0);
    return f.NameOf(f.host().input().focus());
  }
  InputTestHost f;
};

TEST(HostKeyboard, TabCyclesThroughTheFocusableTopLevelElementsAndWraps) {
  TabFixture t;
  // With nothing focused the walk starts after the first element.
  EXPECT_EQ(t.Tab(), "a");
  EXPECT_EQ(t.f.host().input().focusCue(), t.f.host().input().focus());  // moved by keyboard: the cue shows
  EXPECT_EQ(t.Tab(), "b");
  EXPECT_EQ(t.Tab(), "c");
  EXPECT_EQ(t.Tab(), "a");
  // The focused element hears the key first, then the focus moves.
  EXPECT_EQ(t.f.trail, (Trail{"a:SETFOCUS", "a:KEYDOWN", "a:KILLFOCUS", "b:SETFOCUS", "b:KEYDOWN", "b:KILLFOCUS",
                              "c:SETFOCUS", "c:KEYDOWN", "c:KILLFOCUS", "a:SETFOCUS"}));
}

TEST(HostKeyboard, TabWithoutACandidateChangesNothing) {
  InputTestHost f;
  f.Add("caption", {270, 5, 20, 20}, nullptr, ELEM_CAPTION_BUTTON, 1);
  f.AddPassive("label", {10, 40, 50, 20});
  RecordingElement& only = f.Add("only", {10, 10, 50, 20});
  f.host().OnKeyDown(WM_KEYDOWN, VK_TAB, 0);  // to the one candidate
  EXPECT_EQ(f.host().input().focus(), &only);
  f.Clear();
  f.host().OnKeyDown(WM_KEYDOWN, VK_TAB, 0);  // back at the focus: stays
  EXPECT_EQ(f.trail, (Trail{"only:KEYDOWN"}));
  EXPECT_EQ(f.host().input().focus(), &only);

  only.Disabled(1);  // the focus leaves it
  ASSERT_EQ(f.host().input().focus(), nullptr);
  f.host().OnKeyDown(WM_KEYDOWN, VK_TAB, 0);  // round everything: nothing
  EXPECT_EQ(f.host().input().focus(), nullptr);

  InputTestHost empty;
  empty.host().OnKeyDown(WM_KEYDOWN, VK_TAB, 0);
  EXPECT_EQ(empty.host().input().focus(), nullptr);
}

TEST(HostKeyboard, TabFromAChildGoesOnInTheTopLevelList) {
  InputTestHost f;
  RecordingElement& a = f.Add("a", {10, 10, 100, 100});
  RecordingElement& inner = f.Add("inner", {20, 20, 20, 20}, &a);
  f.Add("b", {150, 10, 50, 20});
  f.host().FocusElement(&inner, false);
  f.host().OnKeyDown(WM_KEYDOWN, VK_TAB, 0);
  // inner is the last of its list: the walk goes on at the top level's start.
  EXPECT_EQ(f.NameOf(f.host().input().focus()), "a");
}

TEST(HostKeyboard, AFocusedElementThatUsesTheKeyStopsTheHost) {
  TabFixture t;
  t.Tab();
  RecordingElement& a = *static_cast<RecordingElement*>(t.f.host().input().focus());
  a.answers[WM_KEYDOWN] = 0;
  t.f.Clear();
  for (WPARAM key : {VK_TAB, VK_RETURN, VK_SPACE}) t.f.host().OnKeyDown(WM_KEYDOWN, key, 0);
  EXPECT_EQ(t.f.trail, (Trail{"a:KEYDOWN", "a:KEYDOWN", "a:KEYDOWN"}));
  EXPECT_EQ(t.f.host().input().focus(), &a);
}

TEST(HostKeyboard, EnterAndSpaceClickTheFocusedElementWhenItLeavesThem) {
  for (WPARAM key : {VK_RETURN, VK_SPACE}) {
    InputTestHost f;
    RecordingElement& a = f.Add("a", {10, 10, 50, 20});
    f.host().FocusElement(&a, false);
    f.Clear();
    f.host().OnKeyDown(WM_KEYDOWN, key, 0x1C0001);
    EXPECT_EQ(f.trail, (Trail{"a:KEYDOWN", "a:CLICK", "onClick(a)"})) << key;
    const ElementEvent click = f.Only("a", UIM_CLICK);
    EXPECT_EQ(click.wParam, 0u);
    EXPECT_EQ(click.lParam, 0);
  }
  // Other keys, a hidden or disabled focus, and no focus click nothing.
  InputTestHost f;
  RecordingElement& a = f.Add("a", {10, 10, 50, 20});
  f.host().FocusElement(&a, false);
  f.Clear();
  f.host().OnKeyDown(WM_KEYDOWN, VK_ESCAPE, 0);
  a.visible = 0;
  f.host().OnKeyDown(WM_KEYDOWN, VK_RETURN, 0);
  a.visible = 1;
  a.disabled = 1;
  f.host().OnKeyDown(WM_KEYDOWN, VK_SPACE, 0);
  EXPECT_EQ(f.trail, (Trail{"a:KEYDOWN", "a:KEYDOWN", "a:KEYDOWN"}));
  // No focus: an enabled, visible element is there but not clicked.
  InputTestHost unfocused;
  unfocused.Add("a", {10, 10, 50, 20});
  unfocused.Clear();
  for (WPARAM key : {VK_RETURN, VK_SPACE}) unfocused.host().OnKeyDown(WM_KEYDOWN, key, 0);
  EXPECT_EQ(unfocused.trail, Trail{});
}

TEST(HostKeyboard, OnClickForEnterCarriesZeros) {
  InputTestHost f;
  RecordingElement& a = f.Add("a", {10, 10, 50, 20});
  f.host().FocusElement(&a, false);
  WPARAM seenW = 1;
  LPARAM seenL = 1;
  int seenType = 0;
  f.host().SetClickHandler([&](HWND window, UIElement* element, WPARAM w, LPARAM l, int type) {
    EXPECT_EQ(window, f.window());
    EXPECT_EQ(element, &a);
    seenW = w;
    seenL = l;
    seenType = type;
  });
  f.host().OnKeyDown(WM_KEYDOWN, VK_RETURN, 0x1C0001);
  EXPECT_EQ(seenW, 0u);
  EXPECT_EQ(seenL, 0);
  EXPECT_EQ(seenType, ELEM_BUTTON);
}

TEST(HostAccessKeys, SetAccessKeyAddsChangesAndRemovesOneEntryPerElement) {
  InputTestHost f;
  RecordingElement& a = f.Add("a", {10, 10, 50, 20});
  RecordingElement& b = f.Add("b", {10, 40, 50, 20});
  auto keys = [&] {
    std::string s;
    for (const AccessKeyEntry& e : f.host().input().accessKeys())
      s += f.NameOf(e.element) + "=" + static_cast<char>(e.key) + " ";
    return s;
  };
  EXPECT_EQ(f.host().SetAccessKey(&a, 'Y'), 1);
  EXPECT_EQ(f.host().SetAccessKey(&b, 'N'), 1);
  EXPECT_EQ(keys(), "a=Y b=N ");
  EXPECT_EQ(f.host().SetAccessKey(&a, 'O'), 1);  // changed in place
  EXPECT_EQ(keys(), "a=O b=N ");
  EXPECT_EQ(f.host().SetAccessKey(&a, 0), 1);    // removed; b moves up
  EXPECT_EQ(keys(), "b=N ");
  EXPECT_EQ(f.host().SetAccessKey(&a, 0), 1);    // nothing to remove
  EXPECT_EQ(f.host().SetAccessKey(&a, 'Y'), 1);  // appended at the end
  EXPECT_EQ(keys(), "b=N a=Y ");

  // No entry for no element, nor for an element of another host (which
  // this host would not forget when it goes).
  InputTestHost other;
  RecordingElement& stranger = other.Add("stranger", {10, 10, 50, 20});
  EXPECT_EQ(f.host().SetAccessKey(nullptr, 'Q'), 0);
  EXPECT_EQ(f.host().SetAccessKey(&stranger, 'Q'), 0);
  EXPECT_EQ(keys(), "b=N a=Y ");
}

TEST(HostAccessKeys, AltWithALetterOrDigitClicksTheFirstVisibleEnabledElementWithThatKey) {
  const struct {
    const char* what;
    WPARAM key;
    const char* clicked;  // "" for none
  } cases[] = {
      {"n", 'N', "enabled-n"},          // hidden-n and disabled-n are passed over
      {"upper-case entry", 'O', "open"},
      {"digit", '1', "one"},
      {"no entry", 'Z', ""},
      {"F1 looks like p", VK_F1, ""},
      {"F5 looks like t", VK_F5, ""},
      {"numpad 1 looks like a", VK_NUMPAD1, ""},
  };
  for (const auto& c : cases) {
    InputTestHost f;
    const struct {
      const char* name;
      std::uint32_t key;
    } entries[] = {{"hidden-n", 'n'}, {"disabled-n", 'n'}, {"enabled-n", 'n'}, {"second-n", 'N'},
                   {"open", 'O'},     {"one", '1'},        {"p", 'p'},          {"t", 't'},
                   {"a", 'a'}};
    std::vector<RecordingElement*> added;
    for (const auto& e : entries) {
      added.push_back(&f.Add(e.name, {10, 10, 50, 20}));
      f.host().SetAccessKey(added.back(), e.key);
    }
    added[0]->visible = 0;
    added[1]->disabled = 1;
    f.Clear();
    f.host().OnSysKeyDown(c.key, kAltKeyData);
    const Trail expected = *c.clicked ? Trail{std::string(c.clicked) + ":CLICK", "onClick(" + std::string(c.clicked) + ")"}
                                      : Trail{};
    EXPECT_EQ(f.trail, expected) << c.what;
  }
}

TEST(HostAccessKeys, TheClickCarriesZerosAndOnClickTheKeyAndItsData) {
  InputTestHost f;
  RecordingElement& a = f.Add("a", {10, 10, 50, 20});
  f.host().SetAccessKey(&a, 'y');
  WPARAM seenW = 0;
  LPARAM seenL = 0;
  f.host().SetClickHandler([&](HWND, UIElement* element, WPARAM w, LPARAM l, int) {
    EXPECT_EQ(element, &a);
    seenW = w;
    seenL = l;
  });
  f.host().OnSysKeyDown('Y', kAltKeyData);
  EXPECT_EQ(seenW, static_cast<WPARAM>('Y'));
  EXPECT_EQ(seenL, kAltKeyData);
  const ElementEvent click = f.Only("a", UIM_CLICK);
  EXPECT_EQ(click.wParam, 0u);
  EXPECT_EQ(click.lParam, 0);
}

}  // namespace
