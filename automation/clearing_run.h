#pragma once
// The start of a clearing run. The Home hot key's feedback event finds the
// game window, captures and recognises the board, and starts the step timer.
// The timer's period is the run's only state: 1 ms while running, 0 when
// idle; the pair finder's first fruitless step writes 0 and ends the run.
#include "automation/board.h"
#include "automation/game_window_access.h"
#include "runtime/timer_period.h"

constexpr int kStepTimerPeriodMs = 1;

// Every event, whatever its identifier, looks the game window up again and
// recaptures the board; only the registered hot key's identifier (first ==
// HotkeyId) writes period 1, which leaves a timer already running on its
// schedule. The second integer is not used.
void OnHotkeyFeedback(BoardAutomation& automation, GameWindowAccess& desktop, TimerPeriod& stepTimer,
                      int first, int second);
