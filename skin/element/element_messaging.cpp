// Delivering messages to elements, the module's private window messages,
// and the repaint requests elements make of their hosts.
#include "skin/element/element_messages.h"
#include "skin/element/ui_element.h"

namespace {

UINT Registered(const char* name) { return RegisterWindowMessageA(name); }

LPARAM TokenParam(PendingRects::Token token) { return static_cast<LPARAM>(token); }

}  // namespace

const HostWindowMessages& HostMessages() {
  static const HostWindowMessages messages{
      Registered("TileClearer.Skin.SetFocus"),   Registered("TileClearer.Skin.AccessKey"),
      Registered("TileClearer.Skin.Present"),    Registered("TileClearer.Skin.Repaint"),
      Registered("TileClearer.Skin.Invalidate"), Registered("TileClearer.Skin.RepaintRects"),
      Registered("TileClearer.Skin.Relay1"),     Registered("TileClearer.Skin.Relay2"),
  };
  return messages;
}

bool IsHostWindowMessage(UINT message) {
  const HostWindowMessages& m = HostMessages();
  for (UINT own : {m.setFocus, m.accessKey, m.present, m.repaint, m.invalidate, m.repaintRects, m.relay1, m.relay2})
    if (message == own) return true;
  return false;
}

bool PostInvalidateRect(HWND window, PendingRects& pending, const RectF& rect, int mode) {
  // A null window would make this a thread message no host ever reads.
  if (!window) return false;
  const PendingRects::Token token = pending.Keep(rect);
  if (PostMessageA(window, HostMessages().invalidate, static_cast<WPARAM>(mode), TokenParam(token))) return true;
  pending.Take(token);
  return false;
}

void SendInvalidateRect(HWND window, PendingRects& pending, const RectF& rect, int mode) {
  if (!IsWindow(window)) return;
  SendMessageA(window, HostMessages().invalidate, static_cast<WPARAM>(mode), TokenParam(pending.Keep(rect)));
}

void SendRepaintRects(HWND window, PendingRects& pending, const RectF& first, const RectF& second) {
  if (!IsWindow(window)) return;
  const PendingRects::Token firstToken = pending.Keep(first);
  SendMessageA(window, HostMessages().repaintRects, static_cast<WPARAM>(firstToken),
               TokenParam(pending.Keep(second)));
}

void PostInvalidate(HWND window, UIElement* element, int mode) {
  if (!element || !element->site) return;
  PostInvalidateRect(window, element->site->PendingRepaints(), element->rect, mode);
}

LRESULT ElementSend(UIElement* element, UINT message, WPARAM wParam, LPARAM lParam) {
  if (!element) return 0;
  const ElementId id = element->Id();
  const LRESULT result = element->HandleMessage(message, wParam, lParam);
  // The class's handler may have deleted its own element (a close element
  // removing itself on its click) or destroyed it: looked up again by its
  // id, an element that has gone has no bindings left to read.
  if (ElementGoneSince(element, id)) return result;
  // The binding observes the message after the class; a copy of the routine
  // runs, so a routine may rebind its own message safely.
  if (const BoundRoutine* bound = element->bindings.Find(message)) {
    BoundRoutine routine = *bound;
    if (routine) routine(element->parent, element, message, wParam, lParam);
  }
  return result;
}
