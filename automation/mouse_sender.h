#pragma once
// Background mouse input: mouse messages posted straight into a window's
// queue at a point in its client coordinates, without moving the real
// cursor or activating the window. Windows only.
#include <windows.h>

#include <optional>

#include "automation/click_sink.h"

// Button kinds: 0 or 1 left, 2 right, 3 middle, 4 wheel forward, 5 wheel
// back. Actions: 0 or 1 click, 2 double click, 3 press, 4 release.
//
// Posts to `window` (0: the desktop's icon list view; nothing at all when
// that cannot be found) the messages of the button and action at client
// point (x, y), lParam x + 65536 * y. A coordinate not given is the
// cursor's, relative to the window's client area. Every kind but the wheel
// posts a mouse move first. Results of posting are not checked.
void PostMouse(HWND window, std::optional<int> x = std::nullopt, std::optional<int> y = std::nullopt, int button = 0,
               int action = 0);

// The cursor's screen position minus the window's client origin; the plain
// screen position for window 0.
POINT CursorInClient(HWND window);

// Screen position of the window's client origin (the foreground window's
// for window 0); (0, 0) when it cannot be converted.
POINT ClientOrigin(HWND window);

// The desktop's icon list view ("Progman" > "SHELLDLL_DefView" >
// "SysListView32"), or null when the desktop has none.
HWND DesktopIconListView();

// The pair finder's clicks as posted left clicks.
class PostedClicks : public ClickSink {
 public:
  void LeftClick(WindowHandle window, int x, int y) override;
};
