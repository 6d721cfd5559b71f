#pragma once
// HostElements: a host's top-level element list and the rectangles its
// elements asked it to repaint. The element tree links and unlinks its
// top-level elements through the host (its site); the composition, the
// input dispatch and detach walk the list. The rectangles wait here until
// the window message that carries their tokens arrives (the window
// procedure takes them); the repaint queue (repaint_queue.h) then draws
// them.
#include "skin/element/pending_rects.h"

class UIElement;

class HostElements {
 public:
  // Append and Prepend take an unlinked element; Remove answers false,
  // changing nothing, for an element not in the list.
  void Append(UIElement* element);
  void Prepend(UIElement* element);
  bool Remove(UIElement* element);
  // Detach: every element in the list is destroyed (DestroyElementChain),
  // each leaving the list as it goes.
  void DestroyAll();

  UIElement* first() const { return first_; }  // drawn first, hit last
  UIElement* last() const { return last_; }    // drawn last, hit first
  PendingRects& pendingRects() { return pendingRects_; }
  const PendingRects& pendingRects() const { return pendingRects_; }

 private:
  UIElement* first_ = nullptr;
  UIElement* last_ = nullptr;
  PendingRects pendingRects_;
};
