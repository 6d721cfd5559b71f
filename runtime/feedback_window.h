#pragma once
// The label's feedback: a hidden window that calls its handler with the
// wParam and lParam of every kHotkeyFeedbackMessage it receives. The handler
// runs synchronously inside the sender's SendMessage; it may delete the
// window's object. Windows only.
#include <functional>

#include "runtime/owned_window.h"

constexpr UINT kHotkeyFeedbackMessage = 0x8075;

class FeedbackWindow final : private OwnedWindow {
 public:
  explicit FeedbackWindow(std::function<void(int first, int second)> onFeedback);

  using OwnedWindow::Handle;

 private:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

  std::function<void(int, int)> onFeedback_;
};
