#include "app/form/label_unit.h"

#include "controls/control_kit.h"
#include "runtime/handler_copy.h"

namespace {

const char kClassName[] = "RuntimeLabel";
constexpr ARGB kTextColour = 0xFF000000;

}  // namespace

LabelUnit::LabelUnit(HWND parent, const ControlRect& place, std::string text) : text_(std::move(text)) {
  CreateControl(kClassName, parent, place);
}

void LabelUnit::DrawLook(GpGraphics* graphics, int width, int height) {
  DrawControlText(graphics, text_, Gdiplus::RectF(0, 0, static_cast<float>(width), static_cast<float>(height)),
                  kTextColour, TextAlign::Near, false);
}

LRESULT LabelUnit::HandleControlMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == kHotkeyFeedbackMessage) {
    // The handler may end the form, and this label with it: a copy runs,
    // and nothing of the label is touched after it.
    CallCopy(onFeedback_, static_cast<int>(wParam), static_cast<int>(lParam));
    return 0;
  }
  return ControlWindow::HandleControlMessage(message, wParam, lParam);
}
