// The host's one tooltip tool, moved onto the element the mouse is over or
// the element whose tip is being set.
#include <windows.h>

#include <commctrl.h>

#include "skin/element/ui_element.h"
#include "skin/host/ui_host.h"

namespace {

// Sends a tool message with the host's tool record laid out for the
// control, and takes back what the control wrote into it.
void SendToolMessage(UIHost& host, UINT message) {
  TTTOOLINFOA info = host.toolInfo.Layout();
  SendMessageA(host.tooltipWindow.get(), message, 0, reinterpret_cast<LPARAM>(&info));
  host.toolInfo.CopyBack(info);
}

}  // namespace

void UIHost::Tooltip(UIElement* element) {
  if (!element) return;
  Tooltip(element, element->tooltipText);
}

void UIHost::Tooltip(UIElement* element, const std::string& text) {
  if (!element) return;  // the tool keeps its last rectangle and text
  SendToolMessage(*this, TTM_DELTOOLA);
  if (text.empty()) return;  // no tip for this element
  SendToolMessage(*this, TTM_ADDTOOLA);
  const RectF& area = element->rect;
  toolInfo.rect = RECT{static_cast<LONG>(area.x), static_cast<LONG>(area.y), static_cast<LONG>(area.x + area.width),
                       static_cast<LONG>(area.y + area.height)};
  toolInfo.text = text;
  SendToolMessage(*this, TTM_NEWTOOLRECTA);
  SendToolMessage(*this, TTM_UPDATETIPTEXTA);
}
