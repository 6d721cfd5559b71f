#pragma once
// Real top-level windows for desktop tests: one window class per process,
// windows destroyed when their owner goes out of scope.
#include <windows.h>

#include <memory>
#include <string>
#include <type_traits>

struct WindowDestroyer {
  void operator()(HWND window) const {
    if (IsWindow(window)) DestroyWindow(window);
  }
};
using ScopedWindow = std::unique_ptr<std::remove_pointer_t<HWND>, WindowDestroyer>;

inline const char* TestWindowClass() {
  static const char* const name = [] {
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = DefWindowProcA;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = "AutomationTestWindow";
    windowClass.hbrBackground = nullptr;
    RegisterClassA(&windowClass);
    return windowClass.lpszClassName;
  }();
  return name;
}

// A top-level window with a GBK title; shown without activation when
// visible, left hidden otherwise.
inline ScopedWindow MakeTopWindow(const std::string& title, bool visible, int width = 200, int height = 120) {
  HWND window = CreateWindowExA(0, TestWindowClass(), title.c_str(), WS_OVERLAPPEDWINDOW, 40, 40, width, height,
                                nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
  if (window != nullptr && visible) ShowWindow(window, SW_SHOWNOACTIVATE);
  return ScopedWindow(window);
}

// A visible window painted all over in one colour by its class brush.
inline ScopedWindow MakeCanvasWindow(int width, int height) {
  static const char* const className = [] {
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = DefWindowProcA;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = "AutomationTestCanvas";
    windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH));
    RegisterClassA(&windowClass);
    return windowClass.lpszClassName;
  }();
  HWND window = CreateWindowExA(0, className, "canvas", WS_OVERLAPPEDWINDOW, 0, 0, width, height, nullptr, nullptr,
                                GetModuleHandleA(nullptr), nullptr);
  if (window != nullptr) {
    ShowWindow(window, SW_SHOWNOACTIVATE);
    UpdateWindow(window);
  }
  return ScopedWindow(window);
}

inline void RaiseToTop(HWND window) {
  SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

// The file name of this test program, e.g. "automation_win_tests.exe".
inline std::string OwnExeName() {
  char path[MAX_PATH] = {};
  GetModuleFileNameA(nullptr, path, MAX_PATH);
  const std::string full(path);
  const std::size_t slash = full.find_last_of("\\/");
  return slash == std::string::npos ? full : full.substr(slash + 1);
}

inline std::string OwnFolder() {
  char path[MAX_PATH] = {};
  GetModuleFileNameA(nullptr, path, MAX_PATH);
  const std::string full(path);
  return full.substr(0, full.find_last_of("\\/"));
}
