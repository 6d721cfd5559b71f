#pragma once
// popup/: what the module's modal popups share, and this folder's main
// header. The message box (msgbox/) and the popup menus (menu/) are both
// windows of class "Ex_DirectUI" that a UIHost takes over and that run a
// modal message loop of their own.
//
// May include: skin/host/, skin/elements/, skin/element/, skin/paint/,
// skin/text/, skin/platform/, runtime/, resources/.
// (The order of all folders is tools/layers.txt.)
//
// - popup_window.h: the window flags and properties that mark message
//   boxes and menu windows, and PopupWindowHook, the message hook both give
//   their hosts (Esc closes, a menu closes when another application is
//   activated, the properties go when the window goes).
// - modal_loop.h: the nested message loop, and how it ends when the
//   thread is asked to quit: the window is destroyed first, the caller then
//   releases its host and elements, and the quit is posted again for the
//   loop outside.
#include "skin/popup/modal_loop.h"
#include "skin/popup/popup_window.h"
