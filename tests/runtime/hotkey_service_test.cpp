/*
 * Tests the hot-key service against real system hot keys. RegisterGlobalHotkey hands out ids that
 * rise from 33001 and turns the kHotkey modifier bits into system flags. When a registered key
 * arrives as WM_HOTKEY, the label of the latest registration gets its feedback before the
 * receiving window's own procedure logs the message. ReceivingWindow and FeedbackWindow write into
 * one shared Log, so the order of its entries shows which of them ran first. A global environment
 * makes the process's first registration, Home, before any test, and keeps its windows until every
 * test has run.
 */
#include "runtime/hotkey_service.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "runtime/feedback_window.h"
#include "tests/runtime/message_pump.h"

// Hot keys are global to the Wine session (or Windows desktop). Apart from
// the Home key the program itself uses, these tests pick keys nothing else
// registers (F13 to F24 with several modifiers).

namespace {

using Log = std::vector<std::string>;

// A top-level window whose own procedure records each WM_HOTKEY it gets.
class ReceivingWindow {
 public:
  // Each instance registers the class again; only the first RegisterClassA succeeds, and the class
  // it made stays for later windows.
  ReceivingWindow(const char* name, Log& log) : name_(name), log_(log) {
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = &ReceivingWindow::Procedure;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = "HotkeyTestReceiver";
    RegisterClassA(&windowClass);
    // Passing this as the create parameter lets Procedure find the object from WM_NCCREATE on.
    window_ = CreateWindowExA(0, "HotkeyTestReceiver", name, WS_OVERLAPPED, 0, 0, 100, 100, nullptr, nullptr,
                              GetModuleHandleA(nullptr), this);
  }
  // Destroy checks IsWindow, so a window a test has already destroyed is not destroyed a second
  // time.
  ~ReceivingWindow() { Destroy(); }
  ReceivingWindow(const ReceivingWindow&) = delete;
  ReceivingWindow& operator=(const ReceivingWindow&) = delete;

  HWND Handle() const { return window_; }
  void Destroy() {
    if (IsWindow(window_)) DestroyWindow(window_);
  }

 private:
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // WM_NCCREATE is the first message that carries the create parameters. Messages before it find
    // no object in GWLP_USERDATA and go to DefWindowProcA.
    if (message == WM_NCCREATE)
      SetWindowLongPtrA(window, GWLP_USERDATA,
                        reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams));
    auto* self = reinterpret_cast<ReceivingWindow*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    if (self && message == WM_HOTKEY) {
      // For example "main hot key 33001", the same text that Entry("main", "hot key", 33001)
      // builds.
      self->log_.push_back(self->name_ + " hot key " + std::to_string(static_cast<int>(wParam)));
      return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
  }

  std::string name_;
  // A reference, so the Log must outlive the window.
  Log& log_;
  HWND window_ = nullptr;
};

// Feedback entries read like "label feedback 33001 0", the same text that Entry("label",
// "feedback", 33001, 0) builds.
FeedbackWindow MakeFeedback(const std::string& name, Log& log) {
  return FeedbackWindow([name, &log](int first, int second) {
    log.push_back(name + " feedback " + std::to_string(first) + " " + std::to_string(second));
  });
}

// A negative second value leaves the last number out, so a hot-key entry has one number and a
// feedback entry has two.
std::string Entry(const char* name, const char* what, int id, int second = -1) {
  std::string s = std::string(name) + " " + what + " " + std::to_string(id);
  return second < 0 ? s : s + " " + std::to_string(second);
}

// The program's first registration must get 33001. Tests may run in any
// order (--gtest_shuffle), so the first registration of this process, Home
// as the program makes it, is made before any test; its windows stay until
// every test has run.
class FirstRegistration : public ::testing::Environment {
 public:
  void SetUp() override {
    receiver_.emplace("main", log_);
    // The label's entries go into the environment's own log_, which lives as long as the
    // environment does.
    label_.emplace([this](int first, int second) {
      log_.push_back("label feedback " + std::to_string(first) + " " + std::to_string(second));
    });
    // Modifiers 0 with VK_HOME is the plain Home key.
    id_ = RegisterGlobalHotkey(receiver_->Handle(), label_->Handle(), 0, VK_HOME);
  }
  void TearDown() override {
    label_.reset();
    receiver_.reset();
  }

  int Id() const { return id_; }
  HWND Receiver() const { return receiver_->Handle(); }
  HWND Label() const { return label_->Handle(); }
  Log& Received() { return log_; }

 private:
  Log log_;
  std::optional<ReceivingWindow> receiver_;
  std::optional<FeedbackWindow> label_;
  int id_ = 0;
};

// AddGlobalTestEnvironment keeps ownership and returns the pointer it was given, so the cast gives
// tests access to this environment.
FirstRegistration* const kFirstRegistration =
    static_cast<FirstRegistration*>(::testing::AddGlobalTestEnvironment(new FirstRegistration));

TEST(RegisterGlobalHotkey, HomeGetsTheFirstIdAndFeedbackPrecedesTheReceiver) {
  const int id = kFirstRegistration->Id();
  ASSERT_EQ(33001, id);
  const HWND receiver = kFirstRegistration->Receiver();
  Log& log = kFirstRegistration->Received();
  // Only the last registration's target is notified, and other tests may
  // have registered since: one more registration names the label again.
  ReceivingWindow other("other", log);
  ASSERT_NE(0, RegisterGlobalHotkey(other.Handle(), kFirstRegistration->Label(),
                                    kHotkeyCtrl | kHotkeyShift | kHotkeyAlt, VK_F23));
  log.clear();

  // Sent directly, with the key in the high word of lParam and no modifiers in the low word. The
  // feedback entry must come before main's own entry.
  SendMessageA(receiver, WM_HOTKEY, id, MAKELPARAM(0, VK_HOME));
  EXPECT_EQ((Log{Entry("label", "feedback", id, 0), Entry("main", "hot key", id)}), log);

  // A real press of Home goes the same way once it arrives as WM_HOTKEY.
  log.clear();
  INPUT press[2] = {};
  press[0].type = press[1].type = INPUT_KEYBOARD;
  press[0].ki.wVk = press[1].ki.wVk = VK_HOME;
  press[1].ki.dwFlags = KEYEVENTF_KEYUP;
  // Key down, then key up, of Home.
  ASSERT_EQ(2u, SendInput(2, press, sizeof(INPUT)));
  // The hot key arrives as a posted message, so it only reaches the windows while this thread's
  // messages are dispatched.
  ASSERT_TRUE(PumpUntil([&] { return log.size() >= 2; }, 5000)) << "no WM_HOTKEY for Home";
  EXPECT_EQ((Log{Entry("label", "feedback", id, 0), Entry("main", "hot key", id)}), log);
}

TEST(RegisterGlobalHotkey, IdsRiseByOneAndRefusalsGiveZero) {
  Log log;
  ReceivingWindow receiver("main", log);
  FeedbackWindow label = MakeFeedback("label", log);
  const int first = RegisterGlobalHotkey(receiver.Handle(), label.Handle(), kHotkeyCtrl | kHotkeyAlt, VK_F13);
  // Not exactly 33001, because other tests may already have registered keys before this one.
  ASSERT_GE(first, 33001);
  // The same key and modifiers again: the system refuses, no id is used up.
  EXPECT_EQ(0, RegisterGlobalHotkey(receiver.Handle(), label.Handle(), kHotkeyCtrl | kHotkeyAlt, VK_F13));
  // first + 1 shows that the refused attempt used up no id.
  EXPECT_EQ(first + 1, RegisterGlobalHotkey(receiver.Handle(), label.Handle(), kHotkeyCtrl | kHotkeyAlt, VK_F14));
  // A null receiver is refused and also uses up no id, so the next success gets first + 2.
  EXPECT_EQ(0, RegisterGlobalHotkey(nullptr, label.Handle(), 0, VK_F15));
  EXPECT_EQ(first + 2, RegisterGlobalHotkey(receiver.Handle(), label.Handle(), kHotkeyCtrl | kHotkeyAlt, VK_F15));
}

TEST(RegisterGlobalHotkey, ModifiersMapToTheSystemFlags) {
  struct Case { const char* name; int modifiers; UINT systemFlags; UINT otherFlags; };
  const Case cases[] = {
      {"none", 0, 0, MOD_CONTROL},
      {"Ctrl", kHotkeyCtrl, MOD_CONTROL, MOD_SHIFT},
      {"Shift", kHotkeyShift, MOD_SHIFT, MOD_CONTROL},
      {"Alt", kHotkeyAlt, MOD_ALT, MOD_CONTROL},
      {"Ctrl+Shift+Alt", kHotkeyCtrl | kHotkeyShift | kHotkeyAlt, MOD_CONTROL | MOD_SHIFT | MOD_ALT, MOD_ALT},
  };
  Log log;
  ReceivingWindow receiver("main", log);
  ReceivingWindow probe("probe", log);
  FeedbackWindow label = MakeFeedback("label", log);
  // Each case takes a new key from F16 upward, because the keys claimed in earlier cases stay
  // registered.
  UINT key = VK_F16;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_NE(0, RegisterGlobalHotkey(receiver.Handle(), label.Handle(), c.modifiers, key));
    // The combination the service claimed is taken; another one is free.
    EXPECT_FALSE(RegisterHotKey(probe.Handle(), 1, c.systemFlags, key));
    EXPECT_TRUE(RegisterHotKey(probe.Handle(), 2, c.otherFlags, key));
    // Frees the other combination again, so it stays free for the following cases.
    UnregisterHotKey(probe.Handle(), 2);
    ++key;
  }
}

TEST(RegisterGlobalHotkey, OnlyTheLastTargetIsNotified) {
  Log log;
  ReceivingWindow first("first", log);
  ReceivingWindow second("second", log);
  FeedbackWindow labelA = MakeFeedback("A", log);
  FeedbackWindow labelB = MakeFeedback("B", log);
  const int idA = RegisterGlobalHotkey(first.Handle(), labelA.Handle(), kHotkeyShift | kHotkeyAlt, VK_F20);
  const int idB = RegisterGlobalHotkey(second.Handle(), labelB.Handle(), kHotkeyShift | kHotkeyAlt, VK_F21);
  ASSERT_NE(0, idA);
  ASSERT_NE(0, idB);

  // labelB belongs to the latest registration, so both ids give B's feedback, each with its own
  // id.
  SendMessageA(first.Handle(), WM_HOTKEY, idA, 0);
  SendMessageA(second.Handle(), WM_HOTKEY, idB, 0);
  // An identifier the service did not hand to this window: no feedback.
  SendMessageA(first.Handle(), WM_HOTKEY, idB, 0);
  EXPECT_EQ((Log{Entry("B", "feedback", idA, 0), Entry("first", "hot key", idA), Entry("B", "feedback", idB, 0),
                 Entry("second", "hot key", idB), Entry("first", "hot key", idB)}),
            log);
}

TEST(RegisterGlobalHotkey, DestroyingTheReceiverFreesItsKeys) {
  Log log;
  FeedbackWindow label = MakeFeedback("label", log);
  ReceivingWindow receiver("old", log);
  ASSERT_NE(0, RegisterGlobalHotkey(receiver.Handle(), label.Handle(), kHotkeyCtrl | kHotkeyShift, VK_F22));
  ReceivingWindow other("new", log);
  // Refused while the old receiver still holds this combination.
  EXPECT_EQ(0, RegisterGlobalHotkey(other.Handle(), label.Handle(), kHotkeyCtrl | kHotkeyShift, VK_F22));

  receiver.Destroy();
  // After the old window is gone, the same combination can be registered to the new window.
  const int id = RegisterGlobalHotkey(other.Handle(), label.Handle(), kHotkeyCtrl | kHotkeyShift, VK_F22);
  ASSERT_NE(0, id);
  SendMessageA(other.Handle(), WM_HOTKEY, id, 0);
  EXPECT_EQ((Log{Entry("label", "feedback", id, 0), Entry("new", "hot key", id)}), log);
}

TEST(FeedbackWindow, PassesBothParametersAsIntegers) {
  struct Case { WPARAM wParam; LPARAM lParam; int first, second; };
  // The last case checks that all-bits-set WPARAM and a negative LPARAM arrive as -1 and -2,
  // keeping their sign.
  const Case cases[] = {{33001, 0, 33001, 0}, {0, 7, 0, 7}, {static_cast<WPARAM>(-1), -2, -1, -2}};
  std::vector<std::pair<int, int>> seen;
  FeedbackWindow label([&](int first, int second) { seen.emplace_back(first, second); });
  ASSERT_NE(nullptr, label.Handle());
  for (const Case& c : cases) {
    seen.clear();
    EXPECT_EQ(0, SendMessageA(label.Handle(), kHotkeyFeedbackMessage, c.wParam, c.lParam));
    ASSERT_EQ(1u, seen.size());
    EXPECT_EQ(c.first, seen[0].first);
    EXPECT_EQ(c.second, seen[0].second);
  }
  // A message number next to the feedback message leaves the callback alone.
  SendMessageA(label.Handle(), kHotkeyFeedbackMessage + 1, 1, 1);  // other messages pass by
  EXPECT_EQ(1u, seen.size());
}

}  // namespace
