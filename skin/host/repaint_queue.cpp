#include "skin/host/repaint_queue.h"

#include "skin/host/element_drawing.h"
#include "skin/element/element_messages.h"
#include "skin/host/ui_host.h"

void RepaintQueue::Init(HWND hostWindow, UIHost* owner, GpGraphics* bufferGraphics) {
  window = hostWindow;
  host = owner;
  graphics = bufferGraphics;
}

void RepaintQueue::Clear() {
  entries.clear();
  flushing = false;
}

void RepaintQueue::Add(const RectF& rect, int mode) {
  const RepaintEntry entry{rect, mode};
  if (mode == REPAINT_NOW) {
    RepaintRect(window, entry.rect, host, graphics, true);
    return;
  }
  if (mode == REPAINT_QUEUED) {
    entries.push_back(entry);
  } else if (mode == REPAINT_FIRST) {
    entries.push_front(entry);
  }
  // A running flush (further down this call stack) takes the entry up.
  if (!flushing) Flush();
}

void RepaintQueue::Flush() {
  flushing = true;
  flushThread_ = GetCurrentThreadId();
  const bool opaque = host == nullptr || host->alpha == -1;
  while (!entries.empty()) {
    // Taken off before it is drawn: an entry put in front while it is drawn
    // is the next one, and this one is not drawn twice.
    const RectF rect = entries.front().rect;
    entries.pop_front();
    RepaintRect(window, rect, host, graphics, opaque);
  }
  if (!opaque && !host->busy) PresentWholeLayered(window, *host);
  flushing = false;
}

void RepaintQueue::WaitUntilIdle() const {
  while (flushing && flushThread_ != GetCurrentThreadId()) Sleep(1);
}
