#pragma once
// A window that records the mouse messages it receives, for comparing with
// an expected-sequence table. It never passes them on, so the system adds
// nothing (such as a context menu after a right-button release).
#include <windows.h>

#include <ostream>
#include <vector>

struct RecordedMessage {
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
  bool operator==(const RecordedMessage& o) const {
    return message == o.message && wParam == o.wParam && lParam == o.lParam;
  }
};

inline std::ostream& operator<<(std::ostream& out, const RecordedMessage& m) {
  return out << "{0x" << std::hex << m.message << ", 0x" << m.wParam << ", " << std::dec << m.lParam << "}";
}

class MessageRecorder {
 public:
  // A hidden window of class `className` (registered here on first use),
  // optionally a child of `parent`, at (left, top) without a frame.
  explicit MessageRecorder(const char* className = "MouseRecorderWindow", HWND parent = nullptr, const char* title = "",
                           int left = 100, int top = 80) {
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = &MessageRecorder::Procedure;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = className;
    RegisterClassA(&windowClass);  // fails harmlessly when already registered
    window_ = CreateWindowExA(0, className, title, parent ? WS_CHILD : WS_POPUP, left, top, 300, 200, parent,
                              nullptr, GetModuleHandleA(nullptr), this);
  }
  ~MessageRecorder() {
    if (window_) DestroyWindow(window_);
  }
  MessageRecorder(const MessageRecorder&) = delete;
  MessageRecorder& operator=(const MessageRecorder&) = delete;

  HWND Handle() const { return window_; }

  // Dispatches whatever is queued for this window, then hands over what
  // was recorded and starts a new record.
  std::vector<RecordedMessage> Take() {
    MSG message;
    while (PeekMessageA(&message, window_, 0, 0, PM_REMOVE)) DispatchMessageA(&message);
    std::vector<RecordedMessage> taken;
    taken.swap(recorded_);
    return taken;
  }

 private:
  static bool IsMouseMessage(UINT message) {
    return (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST) || message == WM_CONTEXTMENU;
  }

  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
      SetWindowLongPtrA(window, GWLP_USERDATA,
                        reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams));
    }
    auto* self = reinterpret_cast<MessageRecorder*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    if (self && IsMouseMessage(message)) {
      self->recorded_.push_back({message, wParam, lParam});
      return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
  }

  HWND window_ = nullptr;
  std::vector<RecordedMessage> recorded_;
};
