#include "skin/host/repaint_queue.h"

#include <cstdio>
#include <cstdlib>

#include "skin/element/element_messages.h"
#include "skin/host/element_drawing.h"
#include "skin/host/ui_host.h"

void RepaintQueue::Init(HWND hostWindow, UIHost* owner) {
  window = hostWindow;
  host = owner;
}

GpGraphics* RepaintQueue::BufferGraphics() const { return host ? host->bufferGraphics() : nullptr; }

void RepaintQueue::Clear() {
  entries.clear();
  flushing = false;
}

void RepaintQueue::Add(const RectF& rect, int mode) {
  const RepaintEntry entry{rect, mode};
  if (mode == REPAINT_NOW) {
    (void)RepaintRect(window, entry.rect, host, BufferGraphics(), true);  // nothing follows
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
  const bool opaque = host == nullptr || host->alpha == -1;
  while (!entries.empty()) {
    // Taken off before it is drawn: an entry put in front while it is drawn
    // is the next one, and this one is not drawn twice.
    const RectF rect = entries.front().rect;
    entries.pop_front();
    // A custom-draw handler let the host go, and this queue with it.
    if (!RepaintRect(window, rect, host, BufferGraphics(), opaque)) return;
  }
  if (!opaque && !host->busy) PresentWholeLayered(window, *host);
  flushing = false;
}

void RepaintQueue::WaitUntilIdle() const {
  // Not initialised, or the window is gone: no flush can run for it.
  if (window == nullptr || !IsWindow(window)) return;
  if (GetWindowThreadProcessId(window, nullptr) != GetCurrentThreadId()) {
    std::fputs("RepaintQueue::WaitUntilIdle called from a thread that does not own the window\n", stderr);
    std::abort();
  }
  // On the window's own thread a running flush is below this call: nothing
  // to wait for.
}
