#pragma once
// ElementList: one list of sibling elements, named by its two ends: a
// host's top level or an element's children (`firstChild` .. `lastChild`).
// The list only links elements through their `prevSibling` and
// `nextSibling`; it owns none of them.
// Invariants: the first has no previous sibling, the last no next one, and
// the list is empty exactly when both ends are null.
class UIElement;

class ElementList {
 public:
  ElementList(UIElement*& first, UIElement*& last) : first_(first), last_(last) {}

  UIElement* first() const { return first_; }
  UIElement* last() const { return last_; }
  bool Contains(const UIElement* element) const;

  // Links element (unlinked) at the end: drawn last, on top.
  void Append(UIElement* element);
  // Links element (unlinked) at the front: drawn first, beneath the others.
  void Prepend(UIElement* element);
  // Takes element out of the list it is linked into, which must be this
  // one; its own sibling links are cleared.
  void Remove(UIElement* element);

 private:
  UIElement*& first_;
  UIElement*& last_;
};
