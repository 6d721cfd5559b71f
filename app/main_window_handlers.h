#pragma once
// The main window's four event handlers. Portable: everything they call out
// to (the skinned message box, the hot-key service, the run time's window,
// music, plain box, waits and end) goes through MainWindowPlatform. The
// program hands in its main window (main_window.h); tests a recorder.
#include <string>

#include "automation/board.h"

// The form's units the handlers name.
inline constexpr char kHotkeyLabel[] = "标签1";      // the hot key's target
inline constexpr char kStepTimer[] = "时钟1";        // drives the clearing run
inline constexpr char kHelpButton[] = "按钮EX5";     // instructions
inline constexpr char kMusicOffBox[] = "选择框EX3";  // music off

// The skinned message box's icons (also its beep types).
constexpr int kExclamationIcon = 48;
constexpr int kInformationIcon = 64;

constexpr int kVirtualKeyHome = 0x24;
constexpr int kNoModifiers = 0;
// Where the window goes once the tool description has been dismissed.
constexpr int kStartedLeft = 20;
constexpr int kStartedTop = 20;
// Any mode other than 0 (loop) and 1 (once) is silent.
constexpr int kMusicSilent = 2;
// The closing fade: opacity 254 down to 0, one step every 2 ms.
constexpr int kFadeSteps = 255;
constexpr int kFadeStepMs = 2;

class MainWindowPlatform {
 public:
  virtual ~MainWindowPlatform() = default;

  virtual WindowHandle MainWindowHandle() = 0;
  virtual WindowHandle UnitHandle(const std::string& unit) = 0;

  // The skinned message box: one OK button, a beep, centred in the work
  // area, the default skin. Modal; returns once dismissed.
  virtual void ShowSkinnedMessageBox(WindowHandle owner, const std::string& text, const std::string& title,
                                     int iconType) = 0;
  // The hot-key service: the new hot key's identifier, 0 when refused.
  virtual int RegisterGlobalHotkey(WindowHandle receiving, WindowHandle target, int modifiers, int virtualKey) = 0;

  // The run time.
  virtual void SetWindowLeft(int left) = 0;
  virtual void SetWindowTop(int top) = 0;
  virtual void SetMusicMode(int mode) = 0;
  // The plain system box with Yes and No and no icon; true for Yes.
  virtual bool AskYesNo(const std::string& text, const std::string& caption) = 0;
  virtual void OpenAddress(const std::string& address) = 0;
  virtual void SetWindowOpacity(WindowHandle window, int alpha) = 0;
  virtual void SleepMilliseconds(int milliseconds) = 0;
  virtual void LetPendingEventsRun() = 0;
  // The program's one way to end; the program's never returns.
  virtual void EndProgram(int exitCode) = 0;
};

// Created event: the tool description, then the window to (20, 20), then
// Home registered for the label: Home does nothing before the description
// has been dismissed. HotkeyId is 0 when the system refuses the key.
void OnMainWindowCreated(MainWindowPlatform& platform, BoardAutomation& automation);

// The instructions button: the operating instructions.
void OnHelpButtonClick(MainWindowPlatform& platform);

// The music check box: music off for good, whatever the box shows.
void OnMusicOffBoxClick(MainWindowPlatform& platform);

// Whether the closing sequence has begun. The fade lets pending events run,
// and among them may be another close request (a second click on the close
// button, the session ending): that one must not ask, fade and end again.
struct MainWindowClosing {
  bool begun = false;
};

// May-close: the closing question (Yes opens the feedback page), the fade,
// then the end of the program with exit code 0 whatever the answer. Once
// closing has begun, a further close request does nothing.
void OnMainWindowCanClose(MainWindowPlatform& platform, MainWindowClosing& closing);
