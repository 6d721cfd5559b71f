// Delivering messages to elements and posting repaint requests to hosts.
#include <memory>

#include "skin/element/element_messages.h"
#include "skin/element/ui_element.h"

bool PostInvalidateRect(HWND window, const RectF& rect, int mode) {
  // A null window would make this a thread message no host ever reads.
  if (!window) return false;
  auto copy = std::make_unique<RectF>(rect);
  if (!PostMessageA(window, UIM_INVALIDATE, static_cast<WPARAM>(mode), reinterpret_cast<LPARAM>(copy.get())))
    return false;  // the copy goes with `copy`
  copy.release();  // the host's TakeInvalidateRect owns it now
  return true;
}

std::unique_ptr<RectF> TakeInvalidateRect(LPARAM lParam) {
  return std::unique_ptr<RectF>(reinterpret_cast<RectF*>(lParam));
}

void PostInvalidate(HWND window, UIElement* element, int mode) {
  if (!element) return;
  PostInvalidateRect(window, element->rect, mode);
}

LRESULT ElementSend(UIElement* element, UINT message, WPARAM wParam, LPARAM lParam) {
  if (!element) return 0;
  const LRESULT result = element->HandleMessage(message, wParam, lParam);
  // The binding observes the message after the class; a copy of the routine
  // runs, so a routine may rebind its own message safely.
  if (const BoundRoutine* bound = element->bindings.Find(message)) {
    BoundRoutine routine = *bound;
    if (routine) routine(element->parent, element, message, wParam, lParam);
  }
  return result;
}
