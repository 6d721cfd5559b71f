/*
 * Converts the host's tool record to the control's TOOLINFOA before each tooltip message, and
 * folds the control's answer back into the record afterwards.
 */
#include "skin/host/ui_host_records.h"

TTTOOLINFOA ToolInfo::Layout() {
  TTTOOLINFOA info{};
  info.cbSize = size;
  info.uFlags = flags;
  info.hwnd = window;
  info.uId = id;
  info.rect = rect;
  info.hinst = instance;
  // An empty tip goes out as a null text, which CopyBack reads back as an empty tip again.
  info.lpszText = text.empty() ? nullptr : &text[0];
  info.lParam = parameter;
  return info;
}

void ToolInfo::CopyBack(const TTTOOLINFOA& info) {
  size = info.cbSize;
  flags = info.uFlags;
  window = info.hwnd;
  id = info.uId;
  rect = info.rect;
  instance = info.hinst;
  parameter = info.lParam;
  if (info.lpszText == nullptr) {
    text.clear();
  } else if (info.lpszText != LPSTR_TEXTCALLBACKA && !IS_INTRESOURCE(info.lpszText) &&
             (text.empty() || info.lpszText != &text[0])) {
    text = info.lpszText;
  }
}
