#pragma once
// BindingTable: an element's message bindings. One entry per message number,
// in the order the messages were first bound; binding a message again
// replaces its routine in place. There is no unbinding: the table is
// emptied only when the element is destroyed. Kept in ordinary memory.
#include <windows.h>

#include <functional>
#include <vector>

#include "skin/element/element_parent.h"

// A routine bound to an element's messages. parent is empty (false) for an
// element created at the top of its host's tree; it names the parent element,
// or the host window for an element that SetParent put at the top level.
using BoundRoutine =
    std::function<void(ElementParent parent, UIElement* element, UINT message, WPARAM wParam, LPARAM lParam)>;

class BindingTable {
 public:
  struct Entry {
    UINT message = 0;
    BoundRoutine routine;
  };

  // Adds message's routine, or replaces the routine already bound to it.
  void Bind(UINT message, BoundRoutine routine);
  // The routine bound to message; null when there is none.
  const BoundRoutine* Find(UINT message) const;

  int count() const { return static_cast<int>(entries_.size()); }
  bool empty() const { return entries_.empty(); }
  const std::vector<Entry>& entries() const { return entries_; }
  void Clear() { entries_.clear(); }

 private:
  std::vector<Entry> entries_;
};
