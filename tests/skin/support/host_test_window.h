#pragma once
// Small fixtures for the host and surface tests: GDI+ started (once for
// the process, runtime/gdiplus_startup.h), and a real top-level window
// whose messages a test can watch.
#include <windows.h>

#include <functional>
#include <utility>

#include "runtime/gdiplus_startup.h"

// A popup window of its own class (no background brush, so nothing but the
// test paints it). onMessage sees every message first; when it answers a
// value the message is done, otherwise DefWindowProcA handles it.
class HostTestWindow {
 public:
  using Handler = std::function<bool(HWND, UINT, WPARAM, LPARAM, LRESULT&)>;

  HostTestWindow(DWORD style, DWORD exStyle, int x, int y, int width, int height, Handler onMessage = {})
      : onMessage_(std::move(onMessage)) {
    static const ATOM atom = [] {
      WNDCLASSEXA wc{};
      wc.cbSize = sizeof(wc);
      wc.lpfnWndProc = &HostTestWindow::Procedure;
      wc.hInstance = GetModuleHandleA(nullptr);
      wc.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
      wc.lpszClassName = "SkinHostTestWindow";
      return RegisterClassExA(&wc);
    }();
    (void)atom;
    handle_ = CreateWindowExA(exStyle, "SkinHostTestWindow", "test", style, x, y, width, height, nullptr,
                              nullptr, GetModuleHandleA(nullptr), this);
  }
  ~HostTestWindow() {
    if (handle_ && IsWindow(handle_)) DestroyWindow(handle_);
  }
  HostTestWindow(const HostTestWindow&) = delete;
  HostTestWindow& operator=(const HostTestWindow&) = delete;

  HWND get() const { return handle_; }

 private:
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
      auto* create = reinterpret_cast<CREATESTRUCTA*>(lParam);
      SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    auto* self = reinterpret_cast<HostTestWindow*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    LRESULT result = 0;
    if (self && self->onMessage_ && self->onMessage_(window, message, wParam, lParam, result)) return result;
    return DefWindowProcA(window, message, wParam, lParam);
  }

  Handler onMessage_;
  HWND handle_ = nullptr;
};

// Handles every message waiting for this thread.
inline void PumpMessages() {
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
}
