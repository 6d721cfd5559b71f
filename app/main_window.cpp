/*
 * Implements MainWindowPlatform on the real platform and owns the loaded Form. Events binds each
 * portable handler to a form event, passing this window as the platform along with the window's
 * own state: the closing flag, the posted clicks and the desktop game window. WindowHandle values
 * are converted to and from HWND by reinterpret_cast at each call.
 */
#include "app/main_window.h"

#include "app/main_form.h"
#include "automation/clearing_run.h"
#include "automation/pair_finder.h"
#include "runtime/address_opener.h"
#include "runtime/fatal_error.h"
#include "runtime/hotkey_service.h"
#include "runtime/message_loop.h"
#include "runtime/program.h"
#include "runtime/system_message_box.h"
#include "runtime/system_shell.h"
#include "runtime/window_opacity.h"
#include "skin/msgbox/ui_msgbox.h"

namespace {

// Both conversions are reinterpret_casts, so a handle survives the round trip unchanged.
HWND Hwnd(WindowHandle window) { return reinterpret_cast<HWND>(window); }
WindowHandle Handle(HWND window) { return reinterpret_cast<WindowHandle>(window); }

}  // namespace

MainWindow::MainWindow(BoardAutomation& automation) : automation_(automation) {}

// The description is built anew on each call; the created handler runs inside form_.Load.
bool MainWindow::Load() { return form_.Load(MainFormDescription(), Events()); }

FormEvents MainWindow::Events() {
  FormEvents events;
  // The lambdas capture this. form_ is the last member, so it is destroyed before the state they
  // use.
  events.created = [this] { OnMainWindowCreated(*this, automation_); };
  // The handler ends the program; were it ever to return, the window stays.
  // A close request during the closing sequence returns at once: the window
  // stays, and the sequence already under way ends the program.
  events.mayClose = [this] {
    // closing_ is a member, so the flag outlives each request and a second request returns at
    // once.
    OnMainWindowCanClose(*this, closing_);
    return false;
  };
  events.clicked[kHelpButton] = [this] { OnHelpButtonClick(*this); };
  events.clicked[kMusicOffBox] = [this] { OnMusicOffBoxClick(*this); };
  events.feedback[kHotkeyLabel] = [this](int first, int second) {
    // The timer is looked up at each event rather than when binding, since it does not exist until
    // Load has built the units.
    OnHotkeyFeedback(automation_, desktop_, StepTimer(), first, second);
  };
  events.ticked[kStepTimer] = [this] { OnStepTimer(automation_, clicks_, StepTimer()); };
  return events;
}

TimerUnit& MainWindow::StepTimer() const {
  TimerUnit* timer = form_.Timer(kStepTimer);
  // Fatal, because the handlers need the timer to exist.
  if (timer == nullptr) FatalRuntimeError("the main window has no step timer");
  return *timer;
}

WindowHandle MainWindow::MainWindowHandle() { return Handle(form_.Handle()); }

WindowHandle MainWindow::UnitHandle(const std::string& unit) { return Handle(form_.UnitHandle(unit)); }

void MainWindow::ShowSkinnedMessageBox(WindowHandle owner, const std::string& text, const std::string& title,
                                       int iconType) {
  MsgBoxOptions options;  // one OK button, a beep, centred in the work area, the default skin
  options.title = title;
  options.iconType = iconType;
  UIMsgBox(Hwnd(owner), text, options);
}

int MainWindow::RegisterGlobalHotkey(WindowHandle receiving, WindowHandle target, int modifiers, int virtualKey) {
  // The :: qualifier reaches the global function of the same name; without it this call would
  // recurse.
  return ::RegisterGlobalHotkey(Hwnd(receiving), Hwnd(target), modifiers, virtualKey);
}

void MainWindow::SetWindowLeft(int left) { form_.SetLeft(left); }

void MainWindow::SetWindowTop(int top) { form_.SetTop(top); }

void MainWindow::SetMusicMode(int mode) { form_.SetMusicMode(mode); }

bool MainWindow::AskYesNo(const std::string& text, const std::string& caption) {
  // Only IDYES counts as Yes; any other result is No.
  return ShowSystemMessageBox(text, caption, MB_YESNO) == IDYES;
}

// The system shell is passed as the opener for the address.
void MainWindow::OpenAddress(const std::string& address) { ::OpenAddress(address, SystemShellExecute); }

void MainWindow::SetWindowOpacity(WindowHandle window, int alpha) { ::SetWindowOpacity(Hwnd(window), alpha); }

void MainWindow::SleepMilliseconds(int milliseconds) { ::SleepMilliseconds(milliseconds); }

void MainWindow::LetPendingEventsRun() { ::LetPendingEventsRun(); }

void MainWindow::EndProgram(int exitCode) { ::EndProgram(exitCode); }
