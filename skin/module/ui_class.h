#pragma once
// The module's window class "Ex_DirectUI". Its windows do nothing of their
// own: they get behaviour only when a host takes them over.
#include <windows.h>

#include <optional>
#include <string>

#include "skin/platform/module_values.h"
#include "skin/platform/window_helpers.h"

// Optional parts of a class registration; whatever is left out takes its
// default: the name "Ex_DirectUI", CS_DBLCLKS, the program's icon 129 (none
// in this program), DefaultCursor and UIClassWndProc.
struct UIClassOptions {
  std::optional<std::string> className;
  std::optional<UINT> style;
  std::optional<HICON> icon;
  std::optional<HCURSOR> cursor;
  WNDPROC windowProcedure = nullptr;
};

// Registers a class with the button-face background. True when the class
// was registered. The icon used is written to iconUsed when given: start-up
// keeps it as ClassIcon.
bool RegisterUIClass(const UIClassOptions& options = {}, HICON* iconUsed = nullptr);

// The class's own procedure: every message goes to DefWindowProcA.
LRESULT CALLBACK UIClassWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Sets the default cursor of the values start-up is making: the cursor
// itself when isHandle, else the system cursor with that id (IDC_ARROW...).
void SetDefaultCursor(ModuleValues& values, UINT_PTR cursor, bool isHandle);
