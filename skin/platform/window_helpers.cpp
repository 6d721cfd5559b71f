#include "skin/platform/window_helpers.h"

void GetWorkArea(WorkArea& area) {
  RECT rect{};
  if (!SystemParametersInfoA(SPI_GETWORKAREA, 0, &rect, 0)) return;
  area.left = rect.left;
  area.top = rect.top;
  area.width = rect.right - rect.left;
  area.height = rect.bottom - rect.top;
}

POINT CentreInWorkArea(const WorkArea& area, int width, int height) {
  // Offsets from the work area's own corner, so a work area that does not
  // start at the screen origin (a taskbar at the left or top) is honoured.
  return POINT{area.left + (area.width - width) / 2, area.top + (area.height - height) / 2};
}

HWND CreateUIWindow(HWND parent, const std::string& title, const UIWindowOptions& options) {
  WorkArea area;
  GetWorkArea(area);
  const int width = options.width.value_or(kDefaultUIWindowWidth);
  const int height = options.height.value_or(kDefaultUIWindowHeight);
  const POINT centre = CentreInWorkArea(area, width, height);
  const int x = options.x.value_or(centre.x);
  const int y = options.y.value_or(centre.y);
  const std::string className = options.className.value_or(kUIClassName);
  const DWORD style = options.style.value_or(kDefaultUIWindowStyle);

  HWND window = CreateWindowExA(options.extendedStyle, className.c_str(), title.c_str(), style, x, y, width,
                                height, parent, nullptr, GetModuleHandleA(nullptr), nullptr);
  if (window == nullptr) return nullptr;

  // A new window has no icons of its own: these come from its class.
  SendMessageA(window, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(GetWindowIcon(window, false)));
  SendMessageA(window, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(GetWindowIcon(window, true)));
  if (options.show) {
    ShowWindow(window, SW_SHOWNORMAL);
    UpdateWindow(window);
  }
  return window;
}

HICON GetWindowIcon(HWND window, bool big) {
  auto icon = reinterpret_cast<HICON>(SendMessageA(window, WM_GETICON, big ? ICON_BIG : ICON_SMALL, 0));
  if (icon != nullptr) return icon;
  return reinterpret_cast<HICON>(GetClassLongPtrA(window, big ? GCLP_HICON : GCLP_HICONSM));
}

UIHost* HostOfWindow(HWND window) { return static_cast<UIHost*>(GetPropA(window, kHostWindowProperty)); }

bool MakeTopmost(HWND window) {
  return SetWindowPos(window, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE) > 0;
}
