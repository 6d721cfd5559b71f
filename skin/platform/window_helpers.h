#pragma once
// Window routines the module's hosts, message boxes and menus share.
#include <windows.h>

#include <optional>
#include <string>

class UIHost;

// The window class the module's windows are made in (registered at start-up,
// skin/module/ui_class.h).
constexpr const char kUIClassName[] = "Ex_DirectUI";

// The system work area in screen pixels.
struct WorkArea {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

// Fills area from the system work area; leaves it untouched when the
// system cannot say.
void GetWorkArea(WorkArea& area);

// Top-left corner that centres a width x height window in the work area.
POINT CentreInWorkArea(const WorkArea& area, int width, int height);

// The style of the module's windows unless a caller gives another:
// a popup with a system menu and minimise and maximise boxes.
constexpr DWORD kDefaultUIWindowStyle = WS_POPUP | WS_CLIPCHILDREN | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
constexpr int kDefaultUIWindowWidth = 380;
constexpr int kDefaultUIWindowHeight = 250;

// Optional parts of CreateUIWindow; whatever is left out takes its default:
// centred in the work area, 380 x 250, class "Ex_DirectUI", the default
// style, no extended style, not shown.
struct UIWindowOptions {
  std::optional<int> x;
  std::optional<int> y;
  std::optional<int> width;
  std::optional<int> height;
  std::optional<std::string> className;
  std::optional<DWORD> style;
  DWORD extendedStyle = 0;
  bool show = false;
};

// Creates one of the module's windows, owned by parent, and gives it its
// class's icons. Null when the window cannot be created.
HWND CreateUIWindow(HWND parent, const std::string& title, const UIWindowOptions& options = {});

// The window's own big or small icon, else its class's.
HICON GetWindowIcon(HWND window, bool big);

// The window property through which a hosted window names its host; set
// when a host takes the window over, removed when it lets go.
constexpr char kHostWindowProperty[] = "Ex_Wnd_Control";

// The host attached to the window (its "Ex_Wnd_Control" property); null
// when the window has none.
UIHost* HostOfWindow(HWND window);

// Places the window above all non-topmost windows; true on success.
bool MakeTopmost(HWND window);
