/*
 * Registers a window class from options, filling each unset option with a default. Also supplies
 * the class's pass-through procedure and the start-up cursor setter.
 */
#include "skin/module/ui_class.h"

namespace {
constexpr int kClassIconId = 129;
}

bool RegisterUIClass(const UIClassOptions& options, HICON* iconUsed) {
  const std::string className = options.className.value_or(kUIClassName);
  HINSTANCE instance = GetModuleHandleA(nullptr);
  const HICON icon = options.icon ? *options.icon : LoadIconA(instance, MAKEINTRESOURCEA(kClassIconId));
  // The icon is reported before registering, so the caller gets it even when registration fails.
  if (iconUsed != nullptr) *iconUsed = icon;

  WNDCLASSEXA windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.style = options.style.value_or(CS_DBLCLKS);
  windowClass.lpfnWndProc = options.windowProcedure != nullptr ? options.windowProcedure : UIClassWndProc;
  windowClass.hInstance = instance;
  windowClass.hIcon = icon;
  windowClass.hCursor = options.cursor.value_or(DefaultCursor());
  // Win32 takes a system colour index plus one in place of a brush handle.
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  windowClass.lpszClassName = className.c_str();
  return RegisterClassExA(&windowClass) != 0;
}

LRESULT CALLBACK UIClassWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return DefWindowProcA(window, message, wParam, lParam);
}

void SetDefaultCursor(ModuleValues& values, UINT_PTR cursor, bool isHandle) {
  // When isHandle is false, cursor is a system cursor id such as IDC_ARROW, loaded with a null
  // instance.
  values.defaultCursor = isHandle ? reinterpret_cast<HCURSOR>(cursor) : LoadCursorA(nullptr, MAKEINTRESOURCEA(cursor));
}
