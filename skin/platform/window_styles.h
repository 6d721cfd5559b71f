#pragma once
// Reading and changing bits of a window's style (GWL_STYLE) or extended
// style (GWL_EXSTYLE) word. The write happens only when it would change
// something, so the window sees no WM_STYLECHANGING for a no-op.
#include <windows.h>

// True when any of bits is set.
bool HasStyleBit(HWND window, DWORD bits, bool extended = false);

// Writes the word back with bits cleared, only when any of them is set.
void ClearStyleBit(HWND window, DWORD bits, bool extended = false);

// Writes the word back with bits added, only when none of them is set
// (so a word that already has some of several bits is left as it is).
void SetStyleBit(HWND window, DWORD bits, bool extended = false);
