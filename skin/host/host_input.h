#pragma once
// The window side of the host's input dispatch (UIHost::OnMouse,
// OnResizeZone, OnKeyDown, OnSysKeyDown, SetAccessKey and FocusElement are
// in ui_host_input.cpp; the arithmetic in input_rules.h).
//
// The dispatch turns the mouse and keyboard messages the window procedure
// hands it into the element model: hover (enter and leave), a left press
// that an element takes holds the mouse capture until the release (a click
// when released over the same element), double clicks, the right button,
// focus by mouse, by Tab and by UIM_SETFOCUS, clicks by Enter, Space and
// access keys; a press that no element takes drags the window, a double
// click on the caption maximises it, and the borders of a resizable host
// resize it. It raises the host's element events on the way.
//
// The system's move and size loops, which the drag and the resize start by
// sending WM_NCLBUTTONDOWN and WM_SYSCOMMAND to the window, run nested
// inside the dispatch. Only the user-interface thread comes here; `busy` is
// the only guard: while it is set the mouse is ignored.
#include <windows.h>

#include "skin/host/input_rules.h"

class UIElement;

// The resize zone under the point packed in lParam of a width x height
// window (ResizeZoneFor), showing the zone's sizing cursor unless the zone
// is RESIZE_NONE.
int ResizeZoneAt(LPARAM lParam, int width, int height);

// The topmost enabled, visible element at (x, y), looked for from start (the
// last element of a list) backwards, then among the children of the element
// found; null when no element holds the point. A hidden or disabled element
// is skipped with its subtree: the mouse reaches what lies beneath it.
UIElement* HitTestElement(UIElement* start, int x, int y);

// TrackMouseEvent for window with flags (TME_LEAVE) and no hover time;
// the system's answer.
BOOL TrackMouseLeave(HWND window, DWORD flags);

// Gives window the keyboard focus, first telling the window that has it
// that it loses it (WM_KILLFOCUS); nothing when window has it already.
void FocusHostWindow(HWND window);
