/*
 * Implements the main window's four handlers purely through MainWindowPlatform, so a test can hand
 * in a recorder. The created handler shows the description, moves the window and registers Home,
 * in that order.
 */
#include "app/main_window_handlers.h"

#include "app/main_window_texts.h"

void OnMainWindowCreated(MainWindowPlatform& platform, BoardAutomation& automation) {
  platform.ShowSkinnedMessageBox(platform.MainWindowHandle(), ToolDescription(), ToolDescriptionTitle(),
                                 kExclamationIcon);
  platform.SetWindowLeft(kStartedLeft);
  platform.SetWindowTop(kStartedTop);
  // The target is the label's window, so each Home notification reaches the label and raises its
  // feedback event.
  automation.HotkeyId = platform.RegisterGlobalHotkey(platform.MainWindowHandle(), platform.UnitHandle(kHotkeyLabel),
                                                      kNoModifiers, kVirtualKeyHome);
}

void OnHelpButtonClick(MainWindowPlatform& platform) {
  platform.ShowSkinnedMessageBox(platform.MainWindowHandle(), OperatingInstructions(), OperatingInstructionsTitle(),
                                 kInformationIcon);
}

void OnMusicOffBoxClick(MainWindowPlatform& platform) { platform.SetMusicMode(kMusicSilent); }

void OnMainWindowCanClose(MainWindowPlatform& platform, MainWindowClosing& closing) {
  if (closing.begun) return;
  // The flag is set before the question, so a close request arriving while the modal box or the
  // fade lets events run returns above.
  closing.begun = true;
  if (platform.AskYesNo(kClosingQuestion, kClosingCaption)) platform.OpenAddress(kFeedbackPage);
  const WindowHandle window = platform.MainWindowHandle();
  // There are 255 steps of at least 2 ms, about 510 ms before the end of the program.
  for (int step = 1; step <= kFadeSteps; ++step) {
    platform.SetWindowOpacity(window, kFadeSteps - step);
    platform.SleepMilliseconds(kFadeStepMs);
    platform.LetPendingEventsRun();
  }
  platform.EndProgram(0);
}
