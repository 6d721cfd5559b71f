#include "runtime/feedback_window.h"

#include <utility>

FeedbackWindow::FeedbackWindow(std::function<void(int first, int second)> onFeedback)
    : onFeedback_(std::move(onFeedback)) {
  CreateMessageOnly("RuntimeFeedbackWindow");
}

LRESULT FeedbackWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == kHotkeyFeedbackMessage) {
    if (onFeedback_) onFeedback_(static_cast<int>(wParam), static_cast<int>(lParam));
    return 0;
  }
  return OwnedWindow::HandleMessage(message, wParam, lParam);
}
