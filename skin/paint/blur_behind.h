#pragma once
// Blur behind a translucent hosted window through the desktop window
// manager. The DWM functions are looked up the first time they are needed
// and called only on Windows 6 or later, so the module also runs where they
// do not exist.
#include <windows.h>

#include <functional>

#include <dwmapi.h>

// What the blur needs of the system; tests stand in for it.
struct BlurBehindSystem {
  int osMajorVersion = 0;
  // DwmIsCompositionEnabled: the flag it reports, FALSE when it fails or
  // does not exist.
  std::function<BOOL()> isCompositionEnabled;
  // DwmEnableBlurBehindWindow.
  std::function<void(HWND window, const DWM_BLURBEHIND& blur)> enableBlurBehind;
};

// The running system: `OsMajorVersion` and dwmapi.dll's two functions.
const BlurBehindSystem& RunningBlurBehindSystem();

// Blurs the window behind the rounded rectangle (left, top, right, bottom)
// with corner ellipses corner x corner; the empty rectangle (0, 0, 0, 0)
// takes the blur away. Only on Windows 6 or later, for a border style other
// than BORDER_PLAIN and with desktop composition on; the answer is the
// composition flag, or 0 when nothing was done.
BOOL ApplyBlurBehind(HWND window, int left, int top, int right, int bottom, int corner, int borderStyle);
BOOL ApplyBlurBehind(const BlurBehindSystem& system, HWND window, int left, int top, int right, int bottom,
                     int corner, int borderStyle);
