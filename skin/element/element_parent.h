#pragma once
// ElementParent: what an element's `parent` holds. An element lies either
// under another element or at the top level of its host; a top-level
// element's parent is nothing, or the host window itself when SetParent was
// given the window. A bound routine hears of the parent only when it is
// something (its five-argument form).
#include <windows.h>

#include <cstddef>

class UIElement;

class ElementParent {
 public:
  ElementParent() = default;
  ElementParent(std::nullptr_t) {}  // NOLINT(google-explicit-constructor): 0 means top level
  ElementParent(UIElement* element) : element_(element) {}  // NOLINT(google-explicit-constructor)
  ElementParent(HWND window) : window_(window) {}           // NOLINT(google-explicit-constructor)

  // The parent element; null for a top-level element.
  UIElement* element() const { return element_; }
  // The window given as parent; null unless SetParent was given the window.
  HWND window() const { return window_; }
  // True for 0 and for a window: the element lies at the top level.
  bool IsTopLevel() const { return element_ == nullptr; }
  // False only for 0: nothing is stored.
  explicit operator bool() const { return element_ != nullptr || window_ != nullptr; }

  friend bool operator==(const ElementParent& a, const ElementParent& b) {
    return a.element_ == b.element_ && a.window_ == b.window_;
  }
  friend bool operator!=(const ElementParent& a, const ElementParent& b) { return !(a == b); }

 private:
  UIElement* element_ = nullptr;
  HWND window_ = nullptr;
};
