#pragma once
// Owned<T>: an owning pointer whose deleter is fixed where the object is
// made. A record can then own objects of classes it only declares (the
// host owns its caption buttons, title label and repaint queue this way)
// and still be destroyed where those classes are not known. UniqueWindow:
// a window its owner destroys.
#include <windows.h>

#include <memory>
#include <utility>

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

// An empty owner; whatever is put into it later brings its own deleter.
template <class T>
Owned<T> NoOwned() {
  return Owned<T>(nullptr, [](T*) {});
}

// A new T owned with a deleter made here, where T is complete.
template <class T, class... Args>
Owned<T> MakeOwned(Args&&... args) {
  return Owned<T>(new T(std::forward<Args>(args)...), [](T* object) { delete object; });
}

// A window the owner created and destroys (DestroyWindow) when it is done.
class UniqueWindow {
 public:
  UniqueWindow() = default;
  explicit UniqueWindow(HWND window) : window_(window) {}
  ~UniqueWindow() { reset(); }
  UniqueWindow(const UniqueWindow&) = delete;
  UniqueWindow& operator=(const UniqueWindow&) = delete;
  UniqueWindow(UniqueWindow&& other) noexcept : window_(std::exchange(other.window_, nullptr)) {}
  UniqueWindow& operator=(UniqueWindow&& other) noexcept {
    if (this != &other) reset(std::exchange(other.window_, nullptr));
    return *this;
  }

  HWND get() const { return window_; }
  explicit operator bool() const { return window_ != nullptr; }

  // Destroys the window held (when it still exists) and keeps the new one.
  void reset(HWND window = nullptr) {
    if (window_ && IsWindow(window_)) DestroyWindow(window_);
    window_ = window;
  }

 private:
  HWND window_ = nullptr;
};
