#pragma once
// Drawing a picture the ways the skin painter and the menu items need: a
// part of it stretched, at its own size (optionally centred), as a
// nine-grid, with its edges faded into a colour; and the mean colour of a
// picture. Pictures are decoded by runtime/loaded_image.h. The arithmetic is in
// image_placement.h; this file makes the GDI+ and GDI calls.
#include <windows.h>

#include "runtime/gdiplus_flat.h"
#include "skin/paint/image_placement.h"
#include "skin/platform/rect_f.h"

// The mean colour of image's pixels (composed over black where they are
// translucent) as a COLORREF; 0 when there is no image or its pixels cannot
// be read. dc is the DC the reading DC is made compatible with.
COLORREF AverageImageColour(HDC dc, GpImage* image);

// Draws the source rectangle of image stretched over the destination, in
// pixels. Without sourceGiven the whole image is the source (the source's
// x and y are kept).
GpStatus DrawImageRectRect(GpGraphics* graphics, GpImage* image, const RectF& destination, RectF source,
                           bool sourceGiven = true, GpImageAttributes* attributes = nullptr);

// Draws image at its own size in pixels: its top-left corner at rect's, or
// (centred) centred on rect (ImageOrigin).
void DrawImageAt(GpGraphics* graphics, GpImage* image, const RectF& rect, bool centred = false);

// {left, top, right - left, bottom - top}.
RectF RectToRectF(const RECT& rect);

// Draws image over destination in nine pieces around the stretchable centre
// piece (NineGridPieces); pieces without area are skipped. Nothing without
// an image or a graphics.
void DrawNineGrid(GpGraphics* graphics, GpImage* image, const RectF& destination, const RectF& centre);

// Fills gradient bands in colour (a COLORREF) along the chosen edges of r
// (FadeBands): opaque at the edge, clear inside.
void FadeImageEdges(GpGraphics* graphics, const RectF& r, COLORREF colour, int bandSize = 100,
                    unsigned edges = 0, int offset = 6);
