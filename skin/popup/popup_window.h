#pragma once
// The window properties that mark the module's popup windows, and the
// message hook message boxes and menu windows give their hosts.
//
// Every popup window carries "Ex_Wnd_Flags", which says what it is. A
// message box also carries "Ex_DirectUI_MsgBox" (its icon type). A menu
// window carries "Ex_DirectUI_Host" (the root menu window of its chain);
// the root also "Ex_DirectUI_Event" (the owner's element under the cursor
// when the menu opened, by id), and a menu that opened a submenu
// "Ex_DirectUI_Sub" (that submenu's window) and "Ex_DirectUI_Act" (the id
// of the item that opened it). The hook removes them all when the window is
// destroyed.
#include <windows.h>

#include <cstdint>

// "Ex_Wnd_Flags" values.
constexpr int WNDFLAG_MENU = 1;       // a popup-menu window
constexpr int WNDFLAG_AUTOCLOSE = 2;  // closes when deactivated (nothing in this program sets it)
constexpr int WNDFLAG_MSGBOX = 3;     // a message box

constexpr char kWindowFlagsProperty[] = "Ex_Wnd_Flags";
constexpr char kMsgBoxProperty[] = "Ex_DirectUI_MsgBox";
constexpr char kMenuRootProperty[] = "Ex_DirectUI_Host";
constexpr char kMenuEventProperty[] = "Ex_DirectUI_Event";
constexpr char kMenuSubProperty[] = "Ex_DirectUI_Sub";
constexpr char kMenuActProperty[] = "Ex_DirectUI_Act";

// A window property as a number (0 when the window has none) and setting
// one.
std::uintptr_t WindowProperty(HWND window, const char* name);
void SetWindowProperty(HWND window, const char* name, std::uintptr_t value);
// A window property holding a window handle.
HWND WindowPropertyWindow(HWND window, const char* name);

// The popup windows' message hook (a host's MessageHook); always
// kLeaveToHost, so the host goes on with its own handling. By the window's
// flags:
// - deactivated: a menu window posts WM_CLOSE to the root of its chain
//   unless the window activated is a menu window of the same chain; a
//   window with WNDFLAG_AUTOCLOSE closes itself; a message box stays;
// - WM_KEYDOWN: a menu window first sends itself the key as WM_SYSKEYDOWN
//   (its items' access keys work without Alt); Esc posts WM_CLOSE to any
//   popup window;
// - WM_DESTROY: the window's properties are removed, and a submenu's
//   handle is taken off its parent menu.
LRESULT PopupWindowHook(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
