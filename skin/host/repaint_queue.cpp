#include "skin/host/repaint_queue.h"

#include <cstdio>
#include <cstdlib>

#include "skin/element/element_messages.h"
#include "skin/host/element_drawing.h"
#include "skin/host/ui_host.h"

void RepaintQueue::Init(HWND hostWindow, UIHost* owner) {
  window_ = hostWindow;
  host_ = owner;
}

void RepaintQueue::Clear() {
  entries_.clear();
  flushing_ = false;
}

void RepaintQueue::Release() {
  Clear();
  window_ = nullptr;
  host_ = nullptr;
}

void RepaintQueue::Add(const RectF& rect, int mode) {
  if (host_ == nullptr) return;  // not the queue of an attached host yet
  const RepaintEntry entry{rect, mode};
  if (mode == REPAINT_NOW) {
    (void)RepaintRect(*host_, entry.rect, true);  // nothing follows
    return;
  }
  if (mode == REPAINT_QUEUED) {
    entries_.push_back(entry);
  } else if (mode == REPAINT_FIRST) {
    entries_.push_front(entry);
  }
  // A running flush (further down this call stack) takes the entry up.
  if (!flushing_) Flush();
}

void RepaintQueue::Flush() {
  if (host_ == nullptr) return;
  flushing_ = true;
  const bool opaque = !host_->skin().layered();
  while (!entries_.empty()) {
    // Taken off before it is drawn: an entry put in front while it is drawn
    // is the next one, and this one is not drawn twice.
    const RectF rect = entries_.front().rect;
    entries_.pop_front();
    // A custom-draw handler let the host go, and this queue with it.
    if (!RepaintRect(*host_, rect, opaque)) return;
  }
  if (!opaque && !host_->Busy()) host_->surfaces().PushLayered(window_);
  flushing_ = false;
}

void RepaintQueue::WaitUntilIdle() const {
  // Not initialised, or the window is gone: no flush can run for it.
  if (window_ == nullptr || !IsWindow(window_)) return;
  if (GetWindowThreadProcessId(window_, nullptr) != GetCurrentThreadId()) {
    std::fputs("RepaintQueue::WaitUntilIdle called from a thread that does not own the window\n", stderr);
    std::abort();
  }
  // On the window's own thread a running flush is below this call: nothing
  // to wait for.
}
