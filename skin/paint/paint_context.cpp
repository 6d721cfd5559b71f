#include "skin/paint/paint_context.h"

#include "skin/element/element_messages.h"
#include "skin/element/ui_element.h"
#include "skin/host/ui_host.h"

namespace {

// The element's fade timer is named by its id (never by its address, which
// a later element may reuse).
UINT_PTR TimerId(const UIElement* element) { return element->Id(); }

}  // namespace

bool FillPaintContext(UIElement* element, PaintContext& context, const RectF& rect) {
  if (element == nullptr || element->window == nullptr || element->host == nullptr) return false;
  UIHost* host = element->host;
  context.surfaces = PaintSurfaces{host, host->windowDC.get(), host->bufferDC(), host->bufferGraphics(),
                                   element->bitmap.get()};
  context.window = element->window;
  context.graphics = element->graphics.get();
  context.rect = rect;
  return true;
}

bool BeginElementPaint(UIElement* element, PaintContext& context, const std::optional<RectF>& rect, bool clear) {
  if (element == nullptr) return false;
  const RectF area = rect ? *rect : RectF{0, 0, element->rect.width, element->rect.height};
  if (!FillPaintContext(element, context, area)) return false;
  context.clear = clear;

  // A fade has been started (alpha set below maxAlpha just before this
  // repaint): keep the look shown now for the host to fade out.
  if (!element->host->busy && clear && element->alpha != element->maxAlpha) {
    KillTimer(context.window, TimerId(element));
    element->KeepPreviousLook(area.width, area.height);
  }
  if (clear && context.graphics != nullptr) GdipGraphicsClear(context.graphics, 0x00FFFFFF);
  return true;
}

void EndElementPaint(UIElement* element, const PaintContext& context) {
  const UIHost* host = context.surfaces.host;
  if (element == nullptr || host == nullptr || host->busy) return;
  // The rectangle as it is now, kept in the host's table: the element may
  // move or go before the host reads it.
  if (element->host != nullptr)
    SendInvalidateRect(context.window, element->host->pendingRects, element->rect, REPAINT_QUEUED);
  if (element->fadeInterval != 0) {
    StartElementTimer(context.window, element, element->fadeInterval);
  } else if (context.clear) {
    element->DropPreviousLook();
  }
}

void StartElementTimer(HWND window, UIElement* element, int interval) {
  SetTimer(window, TimerId(element), static_cast<UINT>(interval), nullptr);
}

HDC HostWindowDC(const UIHost* host) { return host ? host->windowDC.get() : nullptr; }
HDC HostBufferDC(const UIHost* host) { return host ? host->bufferDC() : nullptr; }
int MaxAlphaOf(const UIElement* element) { return element ? element->maxAlpha : 0; }
int AlphaOf(const UIElement* element) { return element ? element->alpha : 0; }
UIElement* FocusCueOf(const UIHost* host) { return host ? host->focusCue : nullptr; }
