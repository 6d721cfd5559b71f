#pragma once
// The run time's label: a control showing its text (none in the program's
// form) that also raises its feedback event, with two integers, for every
// kHotkeyFeedbackMessage it receives: the hot-key service's notification
// (wParam = the hot key's identifier, lParam = 0). Windows only.
#include <functional>
#include <string>

#include "controls/control_window.h"
#include "runtime/feedback_window.h"

class LabelUnit final : public ControlWindow {
 public:
  LabelUnit(HWND parent, const ControlRect& place, std::string text);

  void OnFeedback(std::function<void(int first, int second)> handler) { onFeedback_ = std::move(handler); }

  const std::string& Text() const { return text_; }
  void SetText(const std::string& text) { Update(text_, text); }

 private:
  void DrawLook(GpGraphics* graphics, int width, int height) override;
  LRESULT HandleControlMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

  std::string text_;
  std::function<void(int, int)> onFeedback_;
};
