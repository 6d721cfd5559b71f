#pragma once
// Shapes the elements, the skin painter and the popup menu draw with GDI+:
// rounded-rectangle paths, fills and outlines, the linear gradient, the five
// border styles, lines, pens, brushes and clipping. Nothing is cached: every
// routine makes the pens, brushes and paths it needs and deletes them before
// it returns. Colours are ARGB (alpha in the top byte, 255 opaque).
#include <cstdint>

#include "runtime/gdiplus_owners.h"
#include "skin/platform/rect_f.h"

// Border styles of DrawBorder. Any other value is an ARGB colour for a plain
// outline.
constexpr std::uint32_t OUTLINE_NONE = 0;
constexpr std::uint32_t OUTLINE_SUNKEN = 1;  // dark top and left, light bottom and right
constexpr std::uint32_t OUTLINE_RAISED = 2;  // light top and left, dark bottom and right
constexpr std::uint32_t OUTLINE_FLAT = 3;    // grey 0xFF646464 unless a colour is given
constexpr std::uint32_t OUTLINE_DASHED = 4;  // black at alpha 120 unless a colour is given: the focus frame

// Gradient directions of FillGradient (GDI+ linear gradient modes).
constexpr int GRADIENT_HORIZONTAL = 0;  // colour 1 at the left
constexpr int GRADIENT_VERTICAL = 1;    // colour 1 at the top

// Adds dx to x, dy to y, dw to width and dh to height of rect.
void InflateRectF(float dx, float dy, float dw, float dh, RectF& rect);

// A closed path of a rounded rectangle whose corner arcs are bounded by
// squares of side cornerSize; its outline runs from x to x + width - 1 and
// from y to y + height - 1.
PathPtr RoundRectPath(const RectF& rect, int cornerSize, Gdiplus::FillMode fillMode = Gdiplus::FillModeAlternate);

void SetClipPath(GpGraphics* graphics, GpPath* path, Gdiplus::CombineMode mode);
void SetClipRect(GpGraphics* graphics, const RectF& rect, Gdiplus::CombineMode mode);
void ResetClip(GpGraphics* graphics);

// Fills the rounded rectangle; the corner size is truncated toward zero.
void FillRoundRect(GpGraphics* graphics, const RectF& rect, float cornerSize, ARGB colour);
// Outlines the rounded rectangle with a pen of penWidth.
void DrawRoundRect(GpGraphics* graphics, const RectF& rect, int cornerSize, ARGB colour, float penWidth = 1.0f);

// Linear gradient over (x, y, width - 1, height - 1), flipped tiling; mode 1
// (vertical) puts colour1 at the top, mode 0 at the left.
void FillGradient(GpGraphics* graphics, const RectF& rect, ARGB colour1, ARGB colour2,
                  int mode = GRADIENT_VERTICAL);

// One of the OUTLINE_* styles, or an ARGB colour for a plain outline of
// (x, y, width - 1, height - 1). colour (0 = the style's default) is used by
// OUTLINE_FLAT and OUTLINE_DASHED only.
void DrawBorder(GpGraphics* graphics, const RectF& rect, std::uint32_t styleOrColour, ARGB colour = 0,
                float penWidth = 1.0f);

void DrawLine(GpGraphics* graphics, ARGB colour, float x1, float y1, float x2, float y2, float penWidth = 1.0f);

// Fills (x, y, width - 1, height - 1) in colour: the area an outline of
// rect by DrawBorder encloses.
void FillRectF(GpGraphics* graphics, const RectF& rect, ARGB colour);

// A polygon filled (alternate fill mode) or outlined in colour.
void FillPolygon(GpGraphics* graphics, const Gdiplus::PointF* points, int count, ARGB colour);
void DrawPolygon(GpGraphics* graphics, const Gdiplus::PointF* points, int count, ARGB colour,
                 float penWidth = 1.0f);

// A path filled or outlined in colour.
void FillPath(GpGraphics* graphics, GpPath* path, ARGB colour);
void DrawPath(GpGraphics* graphics, GpPath* path, ARGB colour, float penWidth = 1.0f);

// A pen (world units unless told otherwise) and a solid brush; null when
// GDI+ cannot make them.
PenPtr MakePen(ARGB colour, float width = 1.0f, Gdiplus::Unit unit = Gdiplus::UnitWorld);
BrushPtr MakeSolidBrush(ARGB colour);
