#include "skin/host/host_elements.h"

#include "skin/element/element_list.h"
#include "skin/element/ui_element.h"

void HostElements::Append(UIElement* element) { ElementList(first_, last_).Append(element); }

void HostElements::Prepend(UIElement* element) { ElementList(first_, last_).Prepend(element); }

bool HostElements::Remove(UIElement* element) {
  ElementList topLevel(first_, last_);
  if (!topLevel.Contains(element)) return false;
  topLevel.Remove(element);
  return true;
}

void HostElements::DestroyAll() {
  // Each element leaves the list as it is destroyed. Nothing is written
  // here afterwards: an element's destroyed routine may have freed the
  // host, and this list with it.
  DestroyElementChain(first_);
}
