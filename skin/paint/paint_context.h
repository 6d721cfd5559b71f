#pragma once
// The bracket every element repaints its backing bitmap in:
//
//   PaintContext context;
//   if (BeginElementPaint(element, context)) {
//     ... draw with context.graphics inside context.rect ...
//     EndElementPaint(element, context);
//   }
//
// BeginElementPaint keeps the look the element shows now as its
// `previousImage` when a fade has been started (its `alpha` below its
// `maxAlpha`) and clears the bitmap; EndElementPaint asks the host to repair
// the element's rectangle and starts the element's fade timer. The host then
// composes the old look at `maxAlpha` - `alpha` and the new one at `alpha`,
// so one fades into the other. While the host is busy, elements still draw
// but take no snapshot, ask for no repair and start no timer.
#include <windows.h>

#include <optional>

#include "runtime/gdiplus_flat.h"
#include "skin/platform/rect_f.h"

class UIElement;
class UIHost;

// The surfaces an element paint may reach, in their record order.
struct PaintSurfaces {
  UIHost* host = nullptr;
  HDC windowDC = nullptr;
  HDC bufferDC = nullptr;
  GpGraphics* bufferGraphics = nullptr;
  GpBitmap* bitmap = nullptr;  // the element's own backing bitmap
};

// What an element paints through. Nothing here is owned: the graphics and
// bitmap belong to the element, the DCs to its host.
struct PaintContext {
  HWND window = nullptr;           // the element's host window
  GpGraphics* graphics = nullptr;  // the element's graphics, on its bitmap
  RectF rect;                      // area to paint, in the bitmap's coordinates
  bool clear = false;              // the paint started by clearing the bitmap
  PaintSurfaces surfaces;
};

// Fills context and prepares the element's bitmap. Without a rect the whole
// element at (0, 0) is painted. False, with nothing touched but context,
// when the element is null or has no window or no host.
bool BeginElementPaint(UIElement* element, PaintContext& context, const std::optional<RectF>& rect = std::nullopt,
                       bool clear = true);

// The filling step of BeginElementPaint: false when the element has no
// window or no host.
bool FillPaintContext(UIElement* element, PaintContext& context, const RectF& rect);

// Asks the host to repair the element's rectangle (HostMessages().invalidate
// sent, queued mode) and starts the fade timer when the element has a fade
// interval; without one, a clearing paint drops `previousImage`. Nothing
// while the host is busy.
void EndElementPaint(UIElement* element, const PaintContext& context);

// SetTimer(window, element id, interval): the element's id (UIElement::Id)
// is the identifier of its fade timer.
void StartElementTimer(HWND window, UIElement* element, int interval);

// Accessors; a null argument gives 0 / null.
HDC HostWindowDC(const UIHost* host);
HDC HostBufferDC(const UIHost* host);
int MaxAlphaOf(const UIElement* element);
int AlphaOf(const UIElement* element);
// The element that shows the keyboard focus frame.
UIElement* FocusCueOf(const UIHost* host);
