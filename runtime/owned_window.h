#pragma once
// A window that belongs to one C++ object: the static procedure stores the
// object at WM_NCCREATE and forwards every message to HandleMessage, so the
// window's state lives in the object. The window is destroyed with the
// object; before that the object is detached so no message reaches a
// half-destroyed object. Windows only.
#include <windows.h>

class OwnedWindow {
 public:
  OwnedWindow(const OwnedWindow&) = delete;
  OwnedWindow& operator=(const OwnedWindow&) = delete;

  HWND Handle() const { return window_; }

 protected:
  OwnedWindow() = default;
  virtual ~OwnedWindow();

  // Creates a message-only window of a class of this name (registered on
  // first use). Returns false when the system refuses.
  bool CreateMessageOnly(const char* className);

  // Messages of the window; the default passes them to DefWindowProcA.
  virtual LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);

 private:
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

  HWND window_ = nullptr;
};
