// The host's repaint operations: queuing dirty rectangles and pushing the
// back buffer to the screen.
#include "skin/host/element_drawing.h"
#include "skin/host/repaint_queue.h"
#include "skin/host/ui_host.h"

void UIHost::InvalidateRect(const RectF& rect, int mode) {
  if (repaintQueue) repaintQueue->Add(rect, mode);
}

void UIHost::Present() { Present(RectF{0, 0, static_cast<float>(size.width), static_cast<float>(size.height)}); }

void UIHost::Present(const RectF& rect) { PresentRect(window, this, rect); }
