// The main window's handlers against a platform that records every call in
// order: the boxes, the hot key's registration after the description box,
// the music writes, and the closing question, the feedback page through the
// address opener, the fade and the end, also with a close request arriving
// while closing is under way.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "app/main_window_handlers.h"
#include "app/main_window_texts.h"
#include "runtime/address_opener.h"

namespace {

constexpr WindowHandle kMainWindow = 0x1010;
constexpr WindowHandle kLabel = 0x2020;

class RecordingPlatform final : public MainWindowPlatform {
 public:
  std::vector<std::string> calls;
  int hotkeyResult = 33001;
  bool answerYes = false;
  // Stands for the events the platform lets run: called at each question
  // and at each letting run, with the number of that call (from 1).
  std::function<void(int)> whileAsking;
  std::function<void(int)> whileEventsRun;
  // Where the feedback page goes; by default the call is recorded as is.
  std::function<void(const std::string&)> openAddress;

  WindowHandle MainWindowHandle() override { return kMainWindow; }
  WindowHandle UnitHandle(const std::string& unit) override { return unit == kHotkeyLabel ? kLabel : 0; }
  void ShowSkinnedMessageBox(WindowHandle owner, const std::string& text, const std::string& title,
                             int iconType) override {
    calls.push_back("box " + Name(owner) + " " + TextName(text) + " " + TextName(title) + " icon " +
                    std::to_string(iconType));
  }
  int RegisterGlobalHotkey(WindowHandle receiving, WindowHandle target, int modifiers, int virtualKey) override {
    calls.push_back("hot key " + Name(receiving) + " to " + Name(target) + " modifiers " + std::to_string(modifiers) +
                    " key " + std::to_string(virtualKey));
    return hotkeyResult;
  }
  void SetWindowLeft(int left) override { calls.push_back("left " + std::to_string(left)); }
  void SetWindowTop(int top) override { calls.push_back("top " + std::to_string(top)); }
  void SetMusicMode(int mode) override { calls.push_back("music mode " + std::to_string(mode)); }
  bool AskYesNo(const std::string& text, const std::string& caption) override {
    calls.push_back("ask " + TextName(text) + " " + TextName(caption));
    if (whileAsking) whileAsking(++questions_);
    return answerYes;
  }
  void OpenAddress(const std::string& address) override {
    if (openAddress) {
      openAddress(address);
    } else {
      calls.push_back("open " + address);
    }
  }
  void SetWindowOpacity(WindowHandle window, int alpha) override {
    calls.push_back("opacity " + Name(window) + " " + std::to_string(alpha));
  }
  void SleepMilliseconds(int milliseconds) override { calls.push_back("sleep " + std::to_string(milliseconds)); }
  void LetPendingEventsRun() override {
    calls.push_back("events");
    if (whileEventsRun) whileEventsRun(++eventRuns_);
  }
  void EndProgram(int exitCode) override { calls.push_back("end " + std::to_string(exitCode)); }

 private:
  int questions_ = 0;
  int eventRuns_ = 0;

  static std::string Name(WindowHandle window) {
    return window == kMainWindow ? "main" : window == kLabel ? "label" : std::to_string(window);
  }
  // The program's texts by name, so a mix-up shows which text went where.
  static std::string TextName(const std::string& text) {
    if (text == ToolDescription()) return "[description]";
    if (text == ToolDescriptionTitle()) return "[description title]";
    if (text == OperatingInstructions()) return "[instructions]";
    if (text == OperatingInstructionsTitle()) return "[instructions title]";
    if (text == kClosingQuestion) return "[question]";
    if (text == kClosingCaption) return "[caption]";
    return "[other text]";
  }
};

TEST(OnMainWindowCreated, DescriptionBoxThenTheWindowTo20And20ThenHomeForTheLabel) {
  RecordingPlatform platform;
  BoardAutomation automation;
  OnMainWindowCreated(platform, automation);
  const std::vector<std::string> expected = {
      "box main [description] [description title] icon 48",
      "left 20",
      "top 20",
      "hot key main to label modifiers 0 key 36",
  };
  EXPECT_EQ(expected, platform.calls);
  EXPECT_EQ(33001, automation.HotkeyId);
}

TEST(OnMainWindowCreated, ARefusedHotKeyLeavesHotkeyIdZero) {
  RecordingPlatform platform;
  platform.hotkeyResult = 0;
  BoardAutomation automation;
  automation.HotkeyId = 33001;  // whatever it held, the refusal is what counts
  OnMainWindowCreated(platform, automation);
  EXPECT_EQ(0, automation.HotkeyId);
  EXPECT_EQ("hot key main to label modifiers 0 key 36", platform.calls.back());
}

TEST(OnHelpButtonClick, ShowsTheInstructionsWithTheInformationIcon) {
  RecordingPlatform platform;
  OnHelpButtonClick(platform);
  OnHelpButtonClick(platform);
  const std::vector<std::string> box = {"box main [instructions] [instructions title] icon 64"};
  EXPECT_EQ(std::vector<std::string>({box[0], box[0]}), platform.calls);
}

TEST(OnMusicOffBoxClick, EveryClickSilencesTheMusicAndNoneTurnsItBackOn) {
  RecordingPlatform platform;
  OnMusicOffBoxClick(platform);  // the box checked
  OnMusicOffBoxClick(platform);  // and cleared again
  EXPECT_EQ(std::vector<std::string>({"music mode 2", "music mode 2"}), platform.calls);
}

// The calls of one whole closing sequence: the question, the feedback page
// on Yes (as `opening` records it), 255 fade steps, the end.
std::vector<std::string> ClosingSequence(const std::vector<std::string>& opening) {
  std::vector<std::string> calls = {"ask [question] [caption]"};
  calls.insert(calls.end(), opening.begin(), opening.end());
  for (int alpha = 254; alpha >= 0; --alpha) {
    calls.push_back("opacity main " + std::to_string(alpha));
    calls.push_back("sleep 2");
    calls.push_back("events");
  }
  calls.push_back("end 0");
  return calls;
}

TEST(OnMainWindowCanClose, AsksThenFadesIn255StepsFrom254To0ThenEndsWithZero) {
  for (const bool yes : {true, false}) {
    SCOPED_TRACE(yes ? "Yes" : "No");
    RecordingPlatform platform;
    platform.answerYes = yes;
    MainWindowClosing closing;
    OnMainWindowCanClose(platform, closing);

    std::vector<std::string> opening;
    if (yes) opening.push_back(std::string("open ") + kFeedbackPage);
    EXPECT_EQ(ClosingSequence(opening), platform.calls);
    EXPECT_EQ(255, std::count_if(platform.calls.begin(), platform.calls.end(),
                                 [](const std::string& call) { return call.rfind("opacity ", 0) == 0; }));
  }
}

// The fade lets pending events run, and the window looks unchanged for a
// while: a second click on its close button (or the session ending) raises
// the may-close event again in the middle of the sequence. It is ignored:
// one question, one fade, one end.
TEST(OnMainWindowCanClose, ACloseRequestWhileClosingIsUnderWayIsIgnored) {
  struct Case {
    const char* name;
    bool answerYes;
    int duringQuestion;  // the question at which the request comes (0: none)
    int duringEvents;    // the letting run at which it comes (0: none)
  };
  const Case cases[] = {
      {"after No, during the first fade step", false, 0, 1},
      {"after No, half way through the fade", false, 0, 128},
      {"after Yes, during the last fade step", true, 0, 255},
      {"while the question is open", false, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RecordingPlatform platform;
    platform.answerYes = c.answerYes;
    MainWindowClosing closing;
    const auto closeAgainAt = [&](int wanted) {
      return [&platform, &closing, wanted](int call) {
        if (call != wanted) return;
        platform.calls.push_back("close request");
        OnMainWindowCanClose(platform, closing);
      };
    };
    if (c.duringQuestion != 0) platform.whileAsking = closeAgainAt(c.duringQuestion);
    if (c.duringEvents != 0) platform.whileEventsRun = closeAgainAt(c.duringEvents);
    OnMainWindowCanClose(platform, closing);

    std::vector<std::string> opening;
    if (c.answerYes) opening.push_back(std::string("open ") + kFeedbackPage);
    std::vector<std::string> expected = ClosingSequence(opening);
    // The request is the only trace of the second event: nothing follows it.
    const auto at = c.duringQuestion != 0
                        ? expected.begin() + 1
                        : std::find(expected.begin(), expected.end(),
                                    "opacity main " + std::to_string(255 - c.duringEvents)) + 3;
    expected.insert(at, "close request");
    EXPECT_EQ(expected, platform.calls);
  }
}

// Yes opens the feedback page through the address opener: the shell is
// asked to apply the verb "open" to the page's address. A shell that fails
// changes nothing that follows: the fade and the end come as after No.
TEST(OnMainWindowCanClose, YesAsksTheShellToOpenTheFeedbackPageAndAFailingShellStillLeadsToTheEnd) {
  for (const bool shellSucceeds : {true, false}) {
    SCOPED_TRACE(shellSucceeds ? "the shell opens it" : "the shell fails");
    RecordingPlatform platform;
    platform.answerYes = true;
    platform.openAddress = [&](const std::string& address) {
      OpenAddress(address, [&](const std::string& verb, const std::string& opened) {
        platform.calls.push_back("shell " + verb + " " + opened);
        return shellSucceeds;
      });
    };
    MainWindowClosing closing;
    OnMainWindowCanClose(platform, closing);
    EXPECT_EQ(ClosingSequence({std::string("shell open ") + kFeedbackPage}), platform.calls);
  }
}

}  // namespace
