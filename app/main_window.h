#pragma once
// The program's main window: the form loaded with the handlers bound (the
// label's feedback and the timer's ticks drive the board automation's
// clearing run), and the calls the handlers make, on the real platform.
// Windows only.
//
//   MainWindow window(Automation());
//   window.Load();  // the tool description is shown, and dismissed, in here
#include "app/form/form.h"
#include "app/main_window_handlers.h"
#include "automation/board.h"
#include "automation/desktop_game_window.h"
#include "automation/mouse_sender.h"

class MainWindow final : public MainWindowPlatform {
 public:
  explicit MainWindow(BoardAutomation& automation);

  // Loads the form; the created event runs OnMainWindowCreated before this
  // returns. False when the system refuses the window.
  bool Load();

  const Form& LoadedForm() const { return form_; }

  WindowHandle MainWindowHandle() override;
  WindowHandle UnitHandle(const std::string& unit) override;
  void ShowSkinnedMessageBox(WindowHandle owner, const std::string& text, const std::string& title,
                             int iconType) override;
  int RegisterGlobalHotkey(WindowHandle receiving, WindowHandle target, int modifiers, int virtualKey) override;
  void SetWindowLeft(int left) override;
  void SetWindowTop(int top) override;
  void SetMusicMode(int mode) override;
  bool AskYesNo(const std::string& text, const std::string& caption) override;
  void OpenAddress(const std::string& address) override;
  void SetWindowOpacity(WindowHandle window, int alpha) override;
  void SleepMilliseconds(int milliseconds) override;
  void LetPendingEventsRun() override;
  void EndProgram(int exitCode) override;

 private:
  FormEvents Events();
  TimerUnit& StepTimer() const;

  BoardAutomation& automation_;
  DesktopGameWindow desktop_;
  PostedClicks clicks_;
  MainWindowClosing closing_;
  Form form_;
};
