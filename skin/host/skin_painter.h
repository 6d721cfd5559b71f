#pragma once
// The skin painter's helpers: regions, the window's shape, the shadow rings,
// the frame lines, the skin image in its background mode, the alpha pass
// and the element images. UIHost::PaintSkin (skin_painter.cpp) calls them
// in its order; their geometry comes from skin_geometry.h. Each makes the
// GDI and GDI+ objects it needs and releases them before it returns, except
// where it hands one to the caller (the regions) or to the system (the
// window region).
#include <windows.h>

#include "runtime/gdi_owners.h"
#include "runtime/gdiplus_owners.h"
#include "skin/host/skin_geometry.h"
#include "skin/platform/rect_f.h"

class UIElement;
class UIHost;
class DibSurface;

// CreateRoundRectRgn of RoundRegionBox(w, h, inset, corner, borderStyle);
// the caller owns the region.
GdiRegionPtr CreateRoundRegion(int w, int h, int inset, int corner, int borderStyle);

// A new GDI+ region made from a GDI region, which stays the caller's.
RegionPtr RegionFromHrgn(HRGN region);

// Gives the window the rounded region (one pixel further out while the
// window is maximised); the system owns it from then on. Nothing when the
// region cannot be made.
void SetRoundWindowRegion(HWND window, int w, int h, int inset, int corner, int borderStyle);

// The four shadow rings around rect in colour (a COLORREF).
void PaintShadowRings(GpGraphics* graphics, const RectF& rect, int borderStyle, COLORREF colour);

// The two frame lines of a w x h window.
void DrawFrameLines(GpGraphics* graphics, int w, int h, int borderStyle);

// Draws the skin image of size at its placement in a w x h window: the
// plain border's nine-grid or own size at (0, 0), or a background mode's
// place with its edges faded into skinColour.
void DrawSkinImage(GpGraphics* graphics, GpImage* image, ImagePlacement placement, int w, int h,
                   COLORREF skinColour, const RECT& nineGrid);

// Draws what the surface shows now again at alpha, within the graphics'
// clip, over a cleared (transparent) clip: the painted skin then carries
// the window alpha. The surface is read through its own bits (GDI+ may not
// wrap a bitmap that is selected into a DC), copied before the clip is
// cleared.
void RedrawAtAlpha(GpGraphics* graphics, const DibSurface& surface, int alpha);

// Draws the window's small icon at (11, 11), 16 x 16, into dc.
void DrawWindowIcon(HWND window, HDC dc);

// Draws the bitmap of every visible element of the list from first, and of
// their visible descendants, into its rectangle at its maxAlpha (the level
// its fade will end at). A hidden element hides its subtree.
void DrawElementImages(UIElement* first, GpGraphics* graphics);

// The host whose image and colour a host's skin shows when it has a skin
// source: the host of that window, or of the window that one borrows from
// in turn. Looked up at every paint, so a source window that is gone (or no
// longer hosted) lends nothing and no released image is ever drawn. Null
// when the host lends its own.
const UIHost* SkinLender(const UIHost& host);
