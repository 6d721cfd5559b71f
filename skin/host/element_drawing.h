#pragma once
// Keeping a hosted window's back buffer up to date when elements change,
// one dirty rectangle at a time, and pushing the result to the screen.
//
// The skin painter leaves the skin without elements in the host's
// background cache. A dirty rectangle is repaired by copying the cache over
// it and composing every visible element that overlaps it, bottom to top,
// from the element's own bitmap at its current fade level (the previous look
// of a cross-fade underneath). An opaque window then gets the rectangle
// copied onto it; a layered window gets the whole back buffer at once
// (UIHost::Present; the surfaces and presenting are host_surfaces.h's).
#include <windows.h>

#include "runtime/gdiplus_owners.h"
#include "skin/platform/rect_f.h"

class UIElement;
class UIHost;

// What an element is asked to draw with (UIM_CUSTOMDRAW's lParam is its
// address). A handler that answers 0 or less may replace image,
// previousImage or rect: the host's own drawing takes them from the record,
// and the element's children are clipped to rect as the handler left it.
struct CustomDrawRecord {
  GpGraphics* graphics = nullptr;  // the back buffer's graphics
  GpImage* image = nullptr;        // the element's bitmap
  GpImage* previousImage = nullptr;  // its previous look; null unless cross-fading
  RectF rect;                      // a copy of the element's rectangle
};

// Repairs rect of the host's back buffer (nothing while the host is busy):
// the background cache is copied over it and the elements are composed
// through the back buffer's graphics within the host's client region and
// rect; then, with present, it is pushed to the screen. The graphics' clip
// is left as it was found. False when an element's custom-draw handler let
// the host go: the caller then touches nothing of the host (its queue
// included).
[[nodiscard]] bool RepaintRect(UIHost& host, const RectF& rect, bool present);

// Composes the sibling list from first with all its subtrees, those that
// overlap dirty. Hidden elements hide their subtree; disabled ones are drawn
// at a third of their maxAlpha without being asked; an element answering
// UIM_CUSTOMDRAW above 0 has drawn itself. Children are clipped to their
// parent, and the clip is restored exactly afterwards. The question goes
// through the host (UIHost::SendToElement): false, drawing nothing more,
// when the answer let the host go. An element that a custom-draw routine
// deleted or destroyed (itself, a sibling, a parent) is skipped, its
// subtree with it.
bool DrawElementTree(UIHost& host, UIElement* first, const RectF& dirty, GpGraphics* graphics);

// True when the rectangles overlap; sharing an edge is not overlapping.
bool RectsIntersect(const RectF& a, const RectF& b);

// Draws image stretched into rect at a constant alpha (0-255; values outside
// are taken as the nearest bound).
void DrawImageAlpha(GpGraphics* graphics, GpImage* image, const RectF& rect, int alpha);
void DrawImageRect(GpGraphics* graphics, GpImage* image, const RectF& rect);

void SetClipRegion(GpGraphics* graphics, GpRegion* region, Gdiplus::CombineMode mode);
RectF VisibleClipBounds(GpGraphics* graphics);
