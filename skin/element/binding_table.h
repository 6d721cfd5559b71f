#pragma once
// BindingTable: an element's message bindings. One entry per message number,
// in the order the messages were first bound; binding a message again
// replaces its routine in place. There is no unbinding: the table is
// emptied only when the element is destroyed. Kept in ordinary memory.
#include <windows.h>

#include <vector>

#include "skin/element/routine_types.h"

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
