#include "runtime/owned_window.h"

#include "runtime/fatal_error.h"

OwnedWindow::~OwnedWindow() {
  if (window_ == nullptr) return;
  SetWindowLongPtrA(window_, GWLP_USERDATA, 0);
  DestroyWindow(window_);
}

bool OwnedWindow::RegisterClassOnce(const char* className) {
  const HINSTANCE instance = GetModuleHandleA(nullptr);
  WNDCLASSEXA windowClass = {};
  if (GetClassInfoExA(instance, className, &windowClass)) return true;
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = &OwnedWindow::Procedure;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursorA(nullptr, MAKEINTRESOURCEA(32512));  // IDC_ARROW
  windowClass.lpszClassName = className;
  return RegisterClassExA(&windowClass) || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}

bool OwnedWindow::CreateMessageOnly(const char* className) {
  if (!RegisterClassOnce(className)) return false;
  return CreateWindowExA(0, className, "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, GetModuleHandleA(nullptr), this) !=
         nullptr;
}

bool OwnedWindow::Create(const Creation& c) {
  if (!RegisterClassOnce(c.className)) return false;
  return CreateWindowExA(c.exStyle, c.className, c.title, c.style, c.x, c.y, c.width, c.height, c.parent, nullptr,
                         GetModuleHandleA(nullptr), this) != nullptr;
}

LRESULT OwnedWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  return DefWindowProcA(window_, message, wParam, lParam);
}

LRESULT CALLBACK OwnedWindow::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* self = static_cast<OwnedWindow*>(reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams);
    self->window_ = window;
    SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
  }
  auto* self = reinterpret_cast<OwnedWindow*>(GetWindowLongPtrA(window, GWLP_USERDATA));
  if (self == nullptr) return DefWindowProcA(window, message, wParam, lParam);
  if (message == WM_NCDESTROY) {
    // Destroyed from outside (or by the system): forget the handle.
    SetWindowLongPtrA(window, GWLP_USERDATA, 0);
    self->window_ = nullptr;
    return DefWindowProcA(window, message, wParam, lParam);
  }
  // Handlers call program code; nothing may unwind through the system. An
  // exception nobody caught is a programming error like any other: the
  // error box and the end with -1, not a handler quietly cut short.
  try {
    return self->HandleMessage(message, wParam, lParam);
  } catch (...) {
    FatalUncaughtException();
  }
}
