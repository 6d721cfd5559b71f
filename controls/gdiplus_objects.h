#pragma once
// The GDI+ objects the controls make the same way each time: canvases and
// graphics set up for drawing a control, solid brushes and pens, rounded
// rectangles. Each comes in its owner (runtime/gdiplus_owners.h). Windows
// only.
#include "runtime/gdiplus_owners.h"

// A premultiplied 32-bit bitmap of width x height (null when GDI+ cannot
// make one) and a graphics drawing on it.
BitmapPtr NewCanvasBitmap(int width, int height);
GraphicsPtr GraphicsOn(GpBitmap* bitmap);
// A graphics drawing on a device context, set up as every control draws:
// anti-aliased shapes and text, high-quality scaling.
GraphicsPtr GraphicsOn(HDC dc);
void UseControlQuality(GpGraphics* graphics);

BrushPtr SolidBrush(ARGB colour);
PenPtr SolidPen(ARGB colour, float width);
// A rectangle with corners rounded by radius (a plain rectangle for 0).
PathPtr RoundedRectangle(float x, float y, float width, float height, float radius);
