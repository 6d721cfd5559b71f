/*
 * Links and unlinks sibling elements through their own prevSibling and nextSibling fields. It
 * writes the list ends back through the references it was built with, so the owner's first and
 * last pointers change directly.
 */
#include "skin/element/element_list.h"

#include "skin/element/ui_element.h"

bool ElementList::Contains(const UIElement* element) const {
  for (const UIElement* e = first_; e; e = e->nextSibling)
    if (e == element) return true;
  return false;
}

void ElementList::Append(UIElement* element) {
  element->prevSibling = last_;
  element->nextSibling = nullptr;
  if (last_) last_->nextSibling = element;
  if (!first_) first_ = element;
  last_ = element;
}

void ElementList::Prepend(UIElement* element) {
  element->prevSibling = nullptr;
  element->nextSibling = first_;
  if (first_) first_->prevSibling = element;
  if (!last_) last_ = element;
  first_ = element;
}

void ElementList::Remove(UIElement* element) {
  // Removing the only element sets both ends to null, since its neighbours are null.
  if (first_ == element) first_ = element->nextSibling;
  if (last_ == element) last_ = element->prevSibling;
  if (element->prevSibling) element->prevSibling->nextSibling = element->nextSibling;
  if (element->nextSibling) element->nextSibling->prevSibling = element->prevSibling;
  element->prevSibling = nullptr;
  element->nextSibling = nullptr;
}
