#pragma once
// LiveIds: numbers that name objects for their life and are never given to
// another object afterwards. An element is linked by its address inside the
// process, but whatever reaches it later through the window's message queue
// or a timer (a posted repaint, a relay, its fade timer) names it by its id:
// once the element is gone its id finds nothing, even when a new element
// has been made at the same address.
//
// Ids are odd, so they never equal an object's address (which is aligned),
// such as the host's own timer identifier. They run from a first id given
// at construction up to the largest odd number the type holds, then wrap
// to the first again: an element's id is also its fade timer's identifier
// on the hosted window, and elements take theirs from far above the small
// numbers a window's own code gives its timers. Portable: no windows.h,
// tested natively. Not locked: one thread (the user-interface thread) uses
// it.
#include <cstdint>
#include <unordered_map>

template <class T, class IdType = std::uintptr_t>
class LiveIds {
 public:
  using Id = IdType;

  // Ids from first (odd; 1 by default) on.
  explicit LiveIds(Id first = 1) : first_(first | 1), last_(static_cast<Id>(first_ - 2)) {}

  // A new id for object. The ids run first, first + 2, ...; after a
  // wrap-around back to first, ids still live are skipped. (Every id live
  // at once would loop for ever: that many objects do not fit in memory.)
  Id Add(T* object) {
    do {
      last_ = last_ > static_cast<Id>(static_cast<Id>(-1) - 2) ? first_ : static_cast<Id>(last_ + 2);
    } while (live_.count(last_) != 0);
    live_.emplace(last_, object);
    return last_;
  }

  // The id no longer names its object; 0 and unknown ids are ignored.
  void Remove(Id id) { live_.erase(id); }

  // The object the id names while it lives; null otherwise (0 included).
  T* Find(Id id) const {
    const auto found = live_.find(id);
    return found == live_.end() ? nullptr : found->second;
  }

  std::size_t size() const { return live_.size(); }

 private:
  std::unordered_map<Id, T*> live_;
  Id first_;
  Id last_;  // the id given last; first - 2 before any (wrapping for first 1)
};
