// The host's side of its elements: its top-level list, and the fields that
// name an element (focus) cleared when that element gives them up.
#include "skin/element/element_list.h"
#include "skin/element/ui_element.h"
#include "skin/host/ui_host.h"

void UIHost::AppendTopLevel(UIElement* element) { ElementList(firstElement, lastElement).Append(element); }

void UIHost::PrependTopLevel(UIElement* element) { ElementList(firstElement, lastElement).Prepend(element); }

bool UIHost::RemoveTopLevel(UIElement* element) {
  ElementList topLevel(firstElement, lastElement);
  if (!topLevel.Contains(element)) return false;
  topLevel.Remove(element);
  return true;
}

void UIHost::DropFocus(UIElement* element) {
  if (element != nullptr && focus == element) focus = nullptr;
}
