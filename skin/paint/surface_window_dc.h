#pragma once
// The device context of a window taken with GetDC and given back with
// ReleaseDC (never DeleteDC: the DC belongs to the system's cache).
#include <windows.h>

#include <utility>

class WindowDC {
 public:
  WindowDC() = default;
  explicit WindowDC(HWND window) : window_(window), dc_(GetDC(window)) {}
  ~WindowDC() { Release(); }
  WindowDC(const WindowDC&) = delete;
  WindowDC& operator=(const WindowDC&) = delete;
  WindowDC(WindowDC&& other) noexcept
      : window_(std::exchange(other.window_, nullptr)), dc_(std::exchange(other.dc_, nullptr)) {}
  WindowDC& operator=(WindowDC&& other) noexcept {
    if (this != &other) {
      Release();
      window_ = std::exchange(other.window_, nullptr);
      dc_ = std::exchange(other.dc_, nullptr);
    }
    return *this;
  }

  HDC get() const { return dc_; }
  HWND window() const { return window_; }

  // Gives the DC back; ReleaseDC's answer (1 when released), 0 when there
  // was nothing to give back.
  int Release() {
    int released = dc_ ? ReleaseDC(window_, dc_) : 0;
    dc_ = nullptr;
    window_ = nullptr;
    return released;
  }

 private:
  HWND window_ = nullptr;
  HDC dc_ = nullptr;
};
