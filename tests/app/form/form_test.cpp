// The form loader and the loaded form's events, in this process: a small
// form in the main window's shape, with pictures and music made in the test.
#include "app/form/form.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/form/label_unit.h"
#include "controls/check_box.h"
#include "controls/push_button.h"
#include "runtime/hotkey_service.h"
#include "tests/runtime/message_pump.h"
#include "tests/runtime/wav_fixture.h"
#include "tests/support/closure_witness.h"

namespace {

constexpr DWORD kDeadlineMs = 5000;
// How long a stopped timer is watched for stray ticks; at a 1 ms period a
// live timer ticks many times in this span.
constexpr DWORD kQuietSpanMs = 150;

FormDescription DemoForm() {
  FormDescription form;
  form.name = "DemoWindow";
  form.place = ControlRect{50, 50, 391, 232};
  form.units = {
      {"skin", UnitKind::WindowSkin, {0, 0, 60, 60}, "", "", {}},
      {"group", UnitKind::GroupBox, {6, 29, 379, 194}, "", "说明：", {}},
      {"text", UnitKind::TextBox, {9, 34, 360, 91}, "group", "一行\r\n两行\n", {}},
      {"picture", UnitKind::PictureBox, {318, 99, 46, 24}, "group", "", {}},
      {"label", UnitKind::Label, {134, 210, 72, 48}, "group", "", {}},
      {"timer", UnitKind::Timer, {270, 18, 40, 40}, "group", "", {}, 0},
      {"button", UnitKind::PushButton, {252, 163, 124, 29}, "", "使用说明", {}},
      {"box", UnitKind::CheckBox, {15, 193, 95, 23}, "", "关闭背景音乐", {}},
  };
  WavFixture music;
  music.frames = 16 * 2000;
  form.music = music.Make();
  return form;
}

// The class of a form's window.
const char kFormClass[] = "RuntimeForm";

BOOL CALLBACK CountFormWindow(HWND window, LPARAM count) {
  char name[64] = {};
  GetClassNameA(window, name, sizeof name);
  if (std::strcmp(name, kFormClass) == 0) ++*reinterpret_cast<int*>(count);
  return TRUE;
}

// The form windows this test's thread still has. Other test programs share
// the desktop, and some load forms of their own meanwhile.
int FormWindowsOfThisThread() {
  int count = 0;
  EnumThreadWindows(GetCurrentThreadId(), &CountFormWindow, reinterpret_cast<LPARAM>(&count));
  return count;
}

// The left button pressed and released over a unit.
void Click(HWND unit) {
  SendMessageA(unit, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
  SendMessageA(unit, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
}

RECT WindowPlace(HWND window) {
  RECT place = {};
  GetWindowRect(window, &place);
  return place;
}

// Takes a WM_QUIT the form posted off the queue; true when there was one.
bool TakeQuit() {
  MSG msg;
  bool quit = false;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    if (msg.message == WM_QUIT) quit = true;
    else DispatchMessageA(&msg);
  }
  return quit;
}

TEST(Form, CreatedRunsDuringLoadingWithEverythingInPlace) {
  Form form;
  std::vector<std::string> seen;
  FormEvents events;
  events.created = [&] {
    seen.push_back(IsWindowVisible(form.Handle()) ? "window shown" : "window hidden");
    seen.push_back(form.UnitHandle("button") != nullptr ? "units made" : "no units");
    seen.push_back(form.Music() != nullptr && form.Music()->Starts() == 1 ? "music started" : "no music");
  };
  ASSERT_TRUE(form.Load(DemoForm(), events));
  EXPECT_EQ((std::vector<std::string>{"window shown", "units made", "music started"}), seen);

  // The window: skinned, so no system frame; at its place and size.
  const RECT place = WindowPlace(form.Handle());
  EXPECT_EQ(50, place.left);
  EXPECT_EQ(50, place.top);
  EXPECT_EQ(391, place.right - place.left);
  EXPECT_EQ(232, place.bottom - place.top);
  EXPECT_EQ(0, GetWindowLongA(form.Handle(), GWL_STYLE) & WS_CAPTION);

  // Units of the window stand in the skin, those of the group box in it,
  // at their places there.
  const HWND skin = form.UnitHandle("skin");
  const HWND group = form.UnitHandle("group");
  EXPECT_EQ(form.Handle(), GetParent(skin));
  EXPECT_EQ(skin, GetParent(group));
  EXPECT_EQ(skin, GetParent(form.UnitHandle("button")));
  for (const char* inside : {"text", "picture", "label"}) EXPECT_EQ(group, GetParent(form.UnitHandle(inside))) << inside;
  RECT text = WindowPlace(form.UnitHandle("text"));
  MapWindowPoints(HWND_DESKTOP, group, reinterpret_cast<POINT*>(&text), 2);
  EXPECT_EQ(9, text.left);
  EXPECT_EQ(34, text.top);
  EXPECT_EQ(360, text.right - text.left);
  // Later units lie above earlier ones.
  EXPECT_EQ(form.UnitHandle("label"), GetWindow(group, GW_CHILD));
  ASSERT_NE(nullptr, form.Timer("timer"));
  EXPECT_EQ(0, form.Timer("timer")->Period());
  EXPECT_EQ(nullptr, form.UnitHandle("nothing"));
  form.Destroy();
  TakeQuit();
}

TEST(Form, MayCloseFalseKeepsTheWindowTrueClosesIt) {
  Form form;
  bool answer = false;
  int asked = 0;
  FormEvents events;
  events.mayClose = [&] {
    ++asked;
    return answer;
  };
  ASSERT_TRUE(form.Load(DemoForm(), events));
  const HWND window = form.Handle();

  SendMessageA(window, WM_CLOSE, 0, 0);
  EXPECT_TRUE(IsWindow(window));
  EXPECT_FALSE(SendMessageA(window, WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF));
  EXPECT_EQ(2, asked);
  EXPECT_FALSE(TakeQuit());

  answer = true;
  EXPECT_TRUE(SendMessageA(window, WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF));
  EXPECT_TRUE(IsWindow(window));  // asking is not closing
  SendMessageA(window, WM_CLOSE, 0, 0);
  EXPECT_EQ(4, asked);
  EXPECT_FALSE(IsWindow(window));
  EXPECT_TRUE(TakeQuit());  // the message loop ends
  // The music went with the window.
  EXPECT_EQ(nullptr, form.Music());
}

TEST(Form, HandlersBoundByNameGetTheirEvents) {
  Form form;
  std::vector<std::string> log;
  FormEvents events;
  events.feedback["label"] = [&](int first, int second) {
    log.push_back("feedback " + std::to_string(first) + " " + std::to_string(second));
  };
  events.clicked["button"] = [&] { log.push_back("button"); };
  events.clicked["box"] = [&] { log.push_back(std::string("box ") + (form.Box("box")->Checked() ? "on" : "off")); };
  int ticks = 0;
  events.ticked["timer"] = [&] {
    if (++ticks == 3) form.Timer("timer")->SetPeriod(0);
  };
  ASSERT_TRUE(form.Load(DemoForm(), events));

  // The hot-key service's notification, and any other two integers.
  SendMessageA(form.UnitHandle("label"), kHotkeyFeedbackMessage, 33001, 0);
  SendMessageA(form.UnitHandle("label"), kHotkeyFeedbackMessage, 7, -3);
  // A click on each of the two units with event 0.
  for (const char* name : {"button", "box", "box"}) Click(form.UnitHandle(name));
  EXPECT_EQ((std::vector<std::string>{"feedback 33001 0", "feedback 7 -3", "button", "box on", "box off"}), log);

  form.Timer("timer")->SetPeriod(1);
  EXPECT_TRUE(PumpUntil([&] { return ticks >= 3; }, kDeadlineMs));
  PumpFor(50);
  EXPECT_EQ(3, ticks);
  form.Destroy();
  TakeQuit();
}

// Every handler of a form may end the form: destroy it, delete it, or
// destroy its window and leave the object. Whichever event raised the
// handler, the form touches nothing of what went after the handler, the
// handler runs to its end on a closure that lives, and no window of the
// form is left.
TEST(Form, AHandlerMayEndItsForm) {
  const struct {
    const char* name;
    std::function<void(std::unique_ptr<Form>& form)> end;
  } endings[] = {
      {"form destroyed", [](std::unique_ptr<Form>& form) { form->Destroy(); }},
      {"form deleted", [](std::unique_ptr<Form>& form) { form.reset(); }},
      {"window destroyed", [](std::unique_ptr<Form>& form) { DestroyWindow(form->Handle()); }},
  };
  const struct {
    const char* name;
    std::function<void(FormEvents& events, std::function<void()> handler)> bind;
    // Raises the event once the form is loaded (created: Load raised it).
    std::function<void(std::unique_ptr<Form>& form, const HandlerOutcome& outcome)> raise;
  } events[] = {
      {"created", [](FormEvents& e, std::function<void()> h) { e.created = h; },
       [](std::unique_ptr<Form>&, const HandlerOutcome&) {}},
      {"may-close",
       [](FormEvents& e, std::function<void()> h) {
         e.mayClose = [h] {
           h();
           return true;
         };
       },
       [](std::unique_ptr<Form>& form, const HandlerOutcome&) { SendMessageA(form->Handle(), WM_CLOSE, 0, 0); }},
      {"button click", [](FormEvents& e, std::function<void()> h) { e.clicked["button"] = h; },
       [](std::unique_ptr<Form>& form, const HandlerOutcome&) { Click(form->UnitHandle("button")); }},
      {"check box click", [](FormEvents& e, std::function<void()> h) { e.clicked["box"] = h; },
       [](std::unique_ptr<Form>& form, const HandlerOutcome&) { Click(form->UnitHandle("box")); }},
      {"label feedback",
       [](FormEvents& e, std::function<void()> h) { e.feedback["label"] = [h](int, int) { h(); }; },
       [](std::unique_ptr<Form>& form, const HandlerOutcome&) {
         SendMessageA(form->UnitHandle("label"), kHotkeyFeedbackMessage, 33001, 0);
       }},
      {"timer tick", [](FormEvents& e, std::function<void()> h) { e.ticked["timer"] = h; },
       [](std::unique_ptr<Form>& form, const HandlerOutcome& outcome) {
         form->Timer("timer")->SetPeriod(1);
         PumpUntil([&] { return outcome.ran; }, kDeadlineMs);
       }},
  };
  for (const auto& event : events) {
    for (const auto& ending : endings) {
      SCOPED_TRACE(std::string(event.name) + ", " + ending.name);
      auto form = std::make_unique<Form>();
      HandlerOutcome outcome;
      FormEvents bound;
      event.bind(bound, HandlerThatEnds([&form, end = ending.end] { end(form); }, outcome));
      ASSERT_TRUE(form->Load(DemoForm(), bound));
      event.raise(form, outcome);
      EXPECT_TRUE(outcome.ran);
      EXPECT_TRUE(outcome.closureLived);
      EXPECT_EQ(0, FormWindowsOfThisThread());
      form.reset();
      TakeQuit();
    }
  }
}

// The form's timers go with its window, as its music does, however the
// window goes; the form object and its timer objects stay, and a later
// period write finds no system timer to start.
TEST(Form, ItsTimersStopWhenItsWindowGoes) {
  const struct {
    const char* name;
    std::function<void(Form& form)> close;
  } closings[] = {
      {"closed", [](Form& form) { SendMessageA(form.Handle(), WM_CLOSE, 0, 0); }},
      {"destroyed from outside", [](Form& form) { DestroyWindow(form.Handle()); }},
  };
  for (const auto& c : closings) {
    SCOPED_TRACE(c.name);
    Form form;
    int ticks = 0;
    FormEvents events;
    events.ticked["timer"] = [&] { ++ticks; };
    ASSERT_TRUE(form.Load(DemoForm(), events));
    TimerUnit* timer = form.Timer("timer");
    timer->SetPeriod(1);
    ASSERT_TRUE(PumpUntil([&] { return ticks >= 1; }, kDeadlineMs));
    const HWND timerWindow = form.UnitHandle("timer");
    ASSERT_TRUE(IsWindow(timerWindow));
    const int starts = timer->StartCount();
    const HWND window = form.Handle();

    c.close(form);
    ASSERT_FALSE(IsWindow(window));
    EXPECT_FALSE(IsWindow(timerWindow));
    EXPECT_EQ(0, timer->Period());
    timer->SetPeriod(1);
    EXPECT_EQ(0, timer->Period());
    EXPECT_EQ(starts, timer->StartCount());
    const int ticked = ticks;
    PumpFor(kQuietSpanMs);
    EXPECT_EQ(ticked, ticks);
    TakeQuit();
  }
}

TEST(Form, LeftAndTopWritesMoveTheWindowOneCoordinateEach) {
  Form form;
  ASSERT_TRUE(form.Load(DemoForm(), FormEvents()));
  form.SetLeft(20);
  RECT place = WindowPlace(form.Handle());
  EXPECT_EQ(20, place.left);
  EXPECT_EQ(50, place.top);
  form.SetTop(20);
  place = WindowPlace(form.Handle());
  EXPECT_EQ(20, place.left);
  EXPECT_EQ(20, place.top);
  EXPECT_EQ(391, place.right - place.left);
  form.Destroy();
  TakeQuit();
}

TEST(Form, MusicModeWritesRestartOrSilenceTheMusic) {
  if (waveOutGetNumDevs() == 0) GTEST_SKIP() << "no wave-output device";
  Form form;
  ASSERT_TRUE(form.Load(DemoForm(), FormEvents()));
  ASSERT_NE(nullptr, form.Music());
  EXPECT_EQ(0, form.MusicMode());
  EXPECT_TRUE(PumpUntil([&] { return form.Music()->State() == MusicState::Playing; }, kDeadlineMs));
  // What the music check box's handler does, twice: silent both times.
  form.SetMusicMode(2);
  EXPECT_EQ(MusicState::Silent, form.Music()->State());
  form.SetMusicMode(2);
  EXPECT_EQ(MusicState::Silent, form.Music()->State());
  EXPECT_EQ(1, form.Music()->Starts());
  form.SetMusicMode(0);
  EXPECT_EQ(0, form.MusicMode());
  EXPECT_EQ(2, form.Music()->Starts());
  // Closing the window while the music plays stops it and its thread.
  SendMessageA(form.Handle(), WM_CLOSE, 0, 0);
  EXPECT_EQ(nullptr, form.Music());
  TakeQuit();
}

TEST(Form, AFormWithoutSkinHasTheSystemFrame) {
  Form form;
  FormDescription plain;
  plain.place = ControlRect{0, 0, 200, 120};
  plain.title = "无皮肤";
  plain.units = {{"ok", UnitKind::PushButton, {10, 10, 80, 24}, "", "OK", {}}};
  ASSERT_TRUE(form.Load(plain, FormEvents()));
  EXPECT_EQ(static_cast<LONG>(WS_CAPTION), GetWindowLongA(form.Handle(), GWL_STYLE) & WS_CAPTION);
  EXPECT_EQ(form.Handle(), GetParent(form.UnitHandle("ok")));
  EXPECT_EQ(nullptr, form.Music());
  form.Destroy();
  TakeQuit();
}

}  // namespace
