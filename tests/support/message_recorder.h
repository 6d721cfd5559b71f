#pragma once
// A window that records the messages it receives, for comparing with an
// expected-sequence table (message_sequence.h). By default it records the
// mouse messages; RecordOnly chooses others. It never passes a recorded
// message on, so the system adds nothing (such as a context menu after a
// right-button release). Mark puts a separator between two steps.
#include <windows.h>

#include <functional>
#include <utility>
#include <vector>

#include "tests/support/message_sequence.h"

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

  // Records the messages for which recordable answers true instead.
  void RecordOnly(std::function<bool(UINT message)> recordable) { recordable_ = std::move(recordable); }

  // Dispatches whatever is queued for this window, then puts a separator
  // mark into the record: what follows belongs to the next step.
  void Mark() {
    Dispatch();
    recorded_.push_back(kSeparatorMark);
  }

  // Dispatches whatever is queued for this window, then hands over what
  // was recorded and starts a new record.
  std::vector<RecordedMessage> Take() {
    Dispatch();
    std::vector<RecordedMessage> taken;
    taken.swap(recorded_);
    return taken;
  }

 private:
  void Dispatch() {
    MSG message;
    while (PeekMessageA(&message, window_, 0, 0, PM_REMOVE)) DispatchMessageA(&message);
  }

  static bool IsMouseMessage(UINT message) {
    return (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST) || message == WM_CONTEXTMENU;
  }

  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
      SetWindowLongPtrA(window, GWLP_USERDATA,
                        reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams));
    }
    auto* self = reinterpret_cast<MessageRecorder*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    if (self && self->recordable_(message)) {
      self->recorded_.push_back({message, wParam, lParam});
      return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
  }

  HWND window_ = nullptr;
  std::function<bool(UINT)> recordable_ = &MessageRecorder::IsMouseMessage;
  std::vector<RecordedMessage> recorded_;
};
