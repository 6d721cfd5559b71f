#include "runtime/feedback_window.h"

#include <utility>

#include "runtime/handler_copy.h"

FeedbackWindow::FeedbackWindow(std::function<void(int first, int second)> onFeedback)
    : onFeedback_(std::move(onFeedback)) {
  CreateMessageOnly("RuntimeFeedbackWindow");
}

LRESULT FeedbackWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == kHotkeyFeedbackMessage) {
    // The handler may delete this window's object: a copy runs, and nothing
    // of the object is touched after it.
    CallCopy(onFeedback_, static_cast<int>(wParam), static_cast<int>(lParam));
    return 0;
  }
  return OwnedWindow::HandleMessage(message, wParam, lParam);
}
