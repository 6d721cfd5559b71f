#pragma once
// The plain system message box of the run time: task-modal, without an
// owner. Windows only.
#include <windows.h>

#include <string>

// buttons and icon are MB_ flags (MB_YESNO, MB_ICONQUESTION...). Returns
// the pressed button (IDYES, IDNO...), 0 when the box could not be shown.
int ShowSystemMessageBox(const std::string& text, const std::string& caption, UINT buttonsAndIcon);
