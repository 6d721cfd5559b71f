#pragma once
// A window that belongs to one C++ object: the static procedure stores the
// object at WM_NCCREATE and forwards every message to HandleMessage, so the
// window's state lives in the object. The window is destroyed with the
// object; before that the object is detached so no message reaches a
// half-destroyed object. An exception out of HandleMessage does not unwind
// through the system: it is a fatal run-time error (fatal_error.h). Windows
// only.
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

  // Creates a window of a class of this name (registered on first use with
  // the arrow cursor and no background brush: the object paints it all).
  // parent is null for a top-level window.
  struct Creation {
    const char* className = "";
    const char* title = "";
    HWND parent = nullptr;
    int x = 0, y = 0, width = 0, height = 0;
    DWORD style = 0;
    DWORD exStyle = 0;
  };
  bool Create(const Creation& creation);

  // Messages of the window; the default passes them to DefWindowProcA.
  virtual LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);

 private:
  static bool RegisterClassOnce(const char* className);
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

  HWND window_ = nullptr;
};
