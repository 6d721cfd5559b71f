// The element's paint bracket (UIElement::BeginPaint and EndPaint) and its
// fade timer.
#include "skin/element/element_paint.h"

#include "skin/element/element_messages.h"
#include "skin/element/ui_element.h"

namespace {

// The element's fade timer is named by its id (never by its address, which
// a later element may reuse).
UINT_PTR TimerId(const UIElement* element) { return element->Id(); }

}  // namespace

bool UIElement::BeginPaint(PaintContext& context, const std::optional<RectF>& area, bool clear) {
  if (window == nullptr || site == nullptr) return false;
  context.window = window;
  context.graphics = graphics.get();
  context.rect = area ? *area : RectF{0, 0, rect.width, rect.height};
  context.clear = clear;

  // A fade has been started (alpha set below maxAlpha just before this
  // repaint): keep the look shown now for the host to fade out.
  if (!site->Busy() && clear && alpha != maxAlpha) {
    KillTimer(window, TimerId(this));
    KeepPreviousLook(context.rect.width, context.rect.height);
  }
  if (clear && context.graphics != nullptr) GdipGraphicsClear(context.graphics, 0x00FFFFFF);
  return true;
}

void UIElement::EndPaint(const PaintContext& context) {
  if (site == nullptr || site->Busy()) return;
  // The rectangle as it is now, kept in the site's table: the element may
  // move or go before the host reads it.
  const ElementId id = Id();
  SendInvalidateRect(context.window, site->PendingRepaints(), rect, REPAINT_QUEUED);
  // The repair ran at once, custom drawing and bound routines included:
  // one of them may have deleted or destroyed this element (or let its
  // host, and the caption buttons it owns, go).
  if (ElementGoneSince(this, id)) return;
  if (fadeInterval != 0) {
    StartElementTimer(context.window, this, fadeInterval);
  } else if (context.clear) {
    DropPreviousLook();
  }
}

void StartElementTimer(HWND window, UIElement* element, int interval) {
  SetTimer(window, TimerId(element), static_cast<UINT>(interval), nullptr);
}
