#pragma once
// Global hot keys. A registration makes a system-wide hot key for a
// receiving window and names a target window. When the hot key arrives, the
// service first sends kHotkeyFeedbackMessage (wParam = the hot key's
// identifier, lParam = 0) to the target of the last registration, whose
// feedback handler runs inside that send, and then lets the receiving
// window's own procedure have its WM_HOTKEY. The receiving window must
// belong to the calling thread; its hot keys are unregistered when it is
// destroyed. Windows only.
#include <windows.h>

#include "runtime/feedback_window.h"

// Modifier flags as the program passes them (0 for none).
constexpr int kHotkeyCtrl = 1;
constexpr int kHotkeyShift = 2;
constexpr int kHotkeyAlt = 4;

// The first identifier handed out; each later successful registration gets
// the next one.
constexpr int kFirstHotkeyId = 33001;

// The new hot key's identifier, or 0 when the system refuses it (for
// instance when another program holds the key).
int RegisterGlobalHotkey(HWND receivingWindow, HWND targetWindow, int modifiers, int virtualKey);
