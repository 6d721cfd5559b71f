#include "automation/clearing_run.h"

#include "automation/board_capture.h"

void OnHotkeyFeedback(BoardAutomation& automation, GameWindowAccess& desktop, TimerPeriod& stepTimer,
                      int first, int /*second*/) {
  automation.GameWindow = desktop.FindGameWindow();
  CaptureBoard(automation, desktop);
  if (first == automation.HotkeyId) stepTimer.SetPeriod(kStepTimerPeriodMs);
}
