/*
 * Drives a tooltip control through its single tool. Every message goes through SendToolMessage,
 * which lays the host's ToolInfo out as a TTTOOLINFOA on the stack, sends it, and copies back
 * whatever the control wrote. Show always deletes the tool first, so an empty text leaves no tool;
 * otherwise it adds the tool again and then moves it and sets its text.
 */
#include "skin/host/host_tooltip.h"

namespace {

constexpr int kTooltipMaxWidth = 1024;

}  // namespace

TTTOOLINFOA ToolInfo::Layout() {
  TTTOOLINFOA info{};
  info.cbSize = size;
  info.uFlags = flags;
  info.hwnd = window;
  info.uId = id;
  info.rect = rect;
  info.hinst = instance;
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

void HostTooltip::Create(HWND owner) {
  window_.reset(CreateWindowExA(0, TOOLTIPS_CLASSA, "", WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP, 0, 0, 0, 0, nullptr,
                                nullptr, nullptr, nullptr));
  SetWindowPos(window_.get(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE);
  tool_.size = kToolInfoSize;
  tool_.flags = TTF_SUBCLASS;
  tool_.window = owner;
  SendMessageA(window_.get(), TTM_SETMAXTIPWIDTH, 0, kTooltipMaxWidth);
}

void HostTooltip::SendToolMessage(UINT message) {
  TTTOOLINFOA info = tool_.Layout();
  SendMessageA(window_.get(), message, 0, reinterpret_cast<LPARAM>(&info));
  tool_.CopyBack(info);
}

void HostTooltip::Show(const RectF& area, const std::string& text) {
  SendToolMessage(TTM_DELTOOLA);
  if (text.empty()) return;  // no tip for this element
  // The tool is added with its previous rectangle and text; the two messages below carry the new
  // ones.
  SendToolMessage(TTM_ADDTOOLA);
  tool_.rect = RECT{static_cast<LONG>(area.x), static_cast<LONG>(area.y), static_cast<LONG>(area.x + area.width),
                    static_cast<LONG>(area.y + area.height)};
  tool_.text = text;
  SendToolMessage(TTM_NEWTOOLRECTA);
  SendToolMessage(TTM_UPDATETIPTEXTA);
}

void HostTooltip::Destroy() {
  if (window_) SendToolMessage(TTM_DELTOOLA);
  window_.reset();
}
