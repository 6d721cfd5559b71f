#pragma once
// What an element paints through, and its fade timer. Every element
// repaints its backing bitmap in its own bracket:
//
//   PaintContext context;
//   if (element.BeginPaint(context)) {
//     ... draw with context.graphics inside context.rect ...
//     element.EndPaint(context);
//   }
//
// BeginPaint keeps the look the element shows now as its `previousImage`
// when a fade has been started (its `alpha` below its `maxAlpha`) and clears
// the bitmap; EndPaint asks the host to repair the element's rectangle and
// starts the element's fade timer. The host then composes the old look at
// `maxAlpha` - `alpha` and the new one at `alpha`, so one fades into the
// other. While the host is busy, elements still draw but take no snapshot,
// ask for no repair and start no timer. The bracket is in element_paint.cpp.
#include <windows.h>

#include "runtime/gdiplus_flat.h"
#include "skin/platform/rect_f.h"

class UIElement;

// What an element paints through. Nothing here is owned: the graphics
// belongs to the element.
struct PaintContext {
  HWND window = nullptr;           // the element's host window
  GpGraphics* graphics = nullptr;  // the element's graphics, on its bitmap
  RectF rect;                      // area to paint, in the bitmap's coordinates
  bool clear = false;              // the paint started by clearing the bitmap
};

// SetTimer(window, element id, interval): the element's id (UIElement::Id)
// is the identifier of its fade timer.
void StartElementTimer(HWND window, UIElement* element, int interval);
