/*
 * A linear search over a vector: binding a message again overwrites its routine in place and keeps
 * its position.
 */
#include "skin/element/binding_table.h"

#include <utility>

void BindingTable::Bind(UINT message, BoundRoutine routine) {
  for (Entry& entry : entries_) {
    if (entry.message == message) {
      entry.routine = std::move(routine);
      return;
    }
  }
  entries_.push_back(Entry{message, std::move(routine)});
}

// The pointer lasts until a Bind appends an entry or Clear runs.
const BoundRoutine* BindingTable::Find(UINT message) const {
  for (const Entry& entry : entries_)
    if (entry.message == message) return &entry.routine;
  return nullptr;
}
