#pragma once
// The run time's message loop and the waits the program makes inside its
// handlers. Windows only.

// Dispatches this thread's messages until WM_QUIT; returns its exit code.
int RunMessageLoop();

// Processes every message already waiting in the queue, then returns. A
// WM_QUIT met on the way is posted again for the loop that owns it.
void LetPendingEventsRun();

// Sleeps without processing messages; a negative time counts as 0.
void SleepMilliseconds(int milliseconds);
