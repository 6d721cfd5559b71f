/*
 * Adds MB_TASKMODAL to the caller's flags and shows a box with no owner.
 */
#include "runtime/system_message_box.h"

int ShowSystemMessageBox(const std::string& text, const std::string& caption, UINT buttonsAndIcon) {
  return MessageBoxA(nullptr, text.c_str(), caption.c_str(), buttonsAndIcon | MB_TASKMODAL);
}
