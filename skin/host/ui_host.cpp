#include "skin/host/ui_host.h"

#include "skin/host/host_thunk.h"

UIHost::UIHost()
    : thunk(NoOwned<HostThunk>()),
      repaintQueue(NoOwned<RepaintQueue>()),
      titleLabel(NoOwned<UILabel>()) {}

// Members go in reverse order of declaration: the title label, the queue
// and the caption buttons before the surfaces, each graphics before its DC,
// the surfaces before the window DC. The thunk is given up by Detach, or
// here when a host never attached holds one: it may outlive the host.
UIHost::~UIHost() {
  Detach();
  DestroyElementChain(firstElement);
  LetThunkGo(std::move(thunk));
}

bool UIHost::RaiseEvent(const ElementEventHandler& event, ElementId id, WPARAM wParam, LPARAM lParam) {
  if (!event) return true;
  UIElement* element = LiveElement(id);
  if (id != 0 && element == nullptr) return true;  // gone meanwhile: nothing to name
  const ElementEventHandler routine = event;      // may replace itself while it runs
  return Survives([&] { routine(window, element, wParam, lParam, element ? element->type : 0); });
}

bool UIHost::SendToElement(UIElement* element, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* answer) {
  LRESULT result = 0;
  const bool lives = Survives([&] { result = ElementSend(element, message, wParam, lParam); });
  if (answer != nullptr) *answer = result;
  return lives;
}

void DeleteRegion(RegionPtr& region) { region.reset(); }
