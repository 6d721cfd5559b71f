// The host's side of its elements: its top-level list, the fields that
// name an element cleared when that element gives them up or goes, and the
// element named by an id in a message or timer turned back into the
// element, if it still lives.
#include <algorithm>

#include "skin/element/element_list.h"
#include "skin/element/element_messages.h"
#include "skin/element/ui_element.h"
#include "skin/host/host_input.h"
#include "skin/host/ui_host.h"
#include "skin/platform/window_helpers.h"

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

void UIHost::ForgetElement(UIElement* element) {
  if (element == nullptr) return;
  if (focus == element) focus = nullptr;
  if (hover == element) hover = nullptr;
  if (focusCue == element) focusCue = nullptr;
  if (pressed == element) {
    pressed = nullptr;
    // The capture was held for the press of that element only.
    if (capturing) {
      capturing = false;
      if (window != nullptr && GetCapture() == window) ReleaseCapture();
    }
  }
  accessKeys.erase(std::remove_if(accessKeys.begin(), accessKeys.end(),
                                  [element](const AccessKeyEntry& entry) { return entry.element == element; }),
                   accessKeys.end());
}

void UIHost::HoldFocus(UIElement* element) { focus = element; }

void UIHost::HoldHover(UIElement* element) { hover = element; }

UIElement* UIHost::LiveElement(ElementId id) const {
  UIElement* element = ElementById(id);
  return element != nullptr && element->site == this ? element : nullptr;
}

bool UIHost::Serves(HWND target) const { return target != nullptr && HostOfWindow(target) == this; }

UIElement* UIHost::ElementAt(int x, int y) const { return HitTestElement(lastElement, x, y); }

// Each of these is the host's last step for its message: whether the
// element's code let the host go only matters to the window procedure,
// which checks that itself.
void UIHost::RepaintElement(ElementId id) { (void)SendToElement(LiveElement(id), UIN_PAINT, 0, 0); }

void UIHost::RelayToElement(UINT message, WPARAM value, ElementId id) {
  (void)SendToElement(LiveElement(id), message, 0, static_cast<LPARAM>(value));
}

bool UIHost::OnElementTimer(UINT_PTR id, LPARAM lParam) {
  UIElement* element = LiveElement(id);
  if (element == nullptr) return false;
  (void)SendToElement(element, WM_TIMER, id, lParam);
  return true;
}
