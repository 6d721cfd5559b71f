/*
 * Implements the drawing helpers on the GDI+ flat API. Pens and brushes come from MakePen and
 * MakeSolidBrush as owning pointers released when each routine returns; in the drawing routines a
 * null pen, brush or path skips the draw. Outlines and rectangle fills cover (x, y, width - 1,
 * height - 1), so an outline's right and bottom strokes lie on rect's last pixels and a fill of
 * the same rect matches it.
 */
#include "skin/paint/paint_shapes.h"

namespace {

// Pens of the sunken and raised borders: the dark edge is a full-width
// black line, the light edge a white line half as wide.
constexpr ARGB kSunkenDark = 0xA0000000;  // black, alpha 160
constexpr ARGB kRaisedDark = 0xA8000000;  // black, alpha 168
constexpr ARGB kBorderLight = 0xF5FFFFFF;  // white, alpha 245
constexpr ARGB kFlatDefault = 0xFF646464;
constexpr ARGB kDashedDefault = 0x78000000;  // black, alpha 120

// Skipping here lets DrawBorder pass pens straight from MakePen, which may be null.
void Line(GpGraphics* graphics, GpPen* pen, float x1, float y1, float x2, float y2) {
  if (pen != nullptr) GdipDrawLine(graphics, pen, x1, y1, x2, y2);
}

void Outline(GpGraphics* graphics, const RectF& rect, ARGB colour, float penWidth, bool dashed) {
  PenPtr pen = MakePen(colour, penWidth);
  if (!pen) return;
  if (dashed) GdipSetPenDashStyle(pen.get(), Gdiplus::DashStyleDash);
  // A 10 x 10 rect at the origin becomes a 9 x 9 rectangle whose strokes run from 0 to 9, the last
  // pixel inside rect.
  GdipDrawRectangle(graphics, pen.get(), rect.x, rect.y, rect.width - 1, rect.height - 1);
}

}  // namespace

void InflateRectF(float dx, float dy, float dw, float dh, RectF& rect) {
  rect.x += dx;
  rect.y += dy;
  rect.width += dw;
  rect.height += dh;
}

// A failed GdipCreatePath returns the empty owner, which FillPath and DrawPath skip. The arcs run
// clockwise from the top-left, a quarter turn each in a d x d square, joined by straight sides.
// For {0, 0, 40, 20} with cornerSize 8, the right arcs start at x 31 and the bottom arcs at y 11,
// so their squares end at 39 and 19.
PathPtr RoundRectPath(const RectF& rect, int cornerSize, Gdiplus::FillMode fillMode) {
  GpPath* raw = nullptr;
  GdipCreatePath(fillMode, &raw);
  PathPtr path(raw);
  if (!path) return path;
  const float d = static_cast<float>(cornerSize);
  const float right = rect.x + rect.width - d - 1;
  const float bottom = rect.y + rect.height - d - 1;
  GdipAddPathArc(raw, rect.x, rect.y, d, d, 180, 90);
  GdipAddPathArc(raw, right, rect.y, d, d, 270, 90);
  GdipAddPathArc(raw, right, bottom, d, d, 0, 90);
  GdipAddPathArc(raw, rect.x, bottom, d, d, 90, 90);
  GdipClosePathFigure(raw);
  return path;
}

void SetClipPath(GpGraphics* graphics, GpPath* path, Gdiplus::CombineMode mode) {
  GdipSetClipPath(graphics, path, mode);
}

void SetClipRect(GpGraphics* graphics, const RectF& rect, Gdiplus::CombineMode mode) {
  GdipSetClipRect(graphics, rect.x, rect.y, rect.width, rect.height, mode);
}

void ResetClip(GpGraphics* graphics) { GdipResetClip(graphics); }

void FillRoundRect(GpGraphics* graphics, const RectF& rect, float cornerSize, ARGB colour) {
  // A cornerSize of 6.9 becomes 6 here.
  FillPath(graphics, RoundRectPath(rect, static_cast<int>(cornerSize)).get(), colour);
}

void DrawRoundRect(GpGraphics* graphics, const RectF& rect, int cornerSize, ARGB colour, float penWidth) {
  DrawPath(graphics, RoundRectPath(rect, cornerSize).get(), colour, penWidth);
}

void FillGradient(GpGraphics* graphics, const RectF& rect, ARGB colour1, ARGB colour2, int mode) {
  const Gdiplus::RectF area(rect.x, rect.y, rect.width, rect.height);
  GpLineGradient* raw = nullptr;
  // The brush spans the whole rect while the fill stops one pixel short; flipped tiling mirrors
  // the gradient wherever it repeats. mode is passed straight through as the GDI+ gradient mode.
  GdipCreateLineBrushFromRect(&area, colour1, colour2, static_cast<Gdiplus::LinearGradientMode>(mode),
                              Gdiplus::WrapModeTileFlipXY, &raw);
  // A failed brush creation leaves raw null, so nothing is filled.
  BrushPtr brush = AdoptBrush(raw);
  if (brush) GdipFillRectangle(graphics, brush.get(), rect.x, rect.y, rect.width - 1, rect.height - 1);
}

// Values 0 to 4 select a style, so ARGB colours 1 to 4 are never drawn as plain outlines. right
// and bottom are the last pixel column and row inside rect.
void DrawBorder(GpGraphics* graphics, const RectF& rect, std::uint32_t styleOrColour, ARGB colour,
                float penWidth) {
  const float right = rect.x + rect.width - 1;
  const float bottom = rect.y + rect.height - 1;
  switch (styleOrColour) {
    case OUTLINE_NONE:
      return;
    case OUTLINE_SUNKEN: {
      PenPtr dark = MakePen(kSunkenDark, penWidth);
      PenPtr light = MakePen(kBorderLight, penWidth / 2);
      Line(graphics, dark.get(), rect.x, rect.y, right, rect.y);
      Line(graphics, dark.get(), rect.x, rect.y, rect.x, bottom);
      Line(graphics, light.get(), rect.x, bottom, right, bottom);
      Line(graphics, light.get(), right, rect.y, right, bottom);
      return;
    }
    case OUTLINE_RAISED: {
      PenPtr light = MakePen(kBorderLight, penWidth / 2);
      PenPtr dark = MakePen(kRaisedDark, penWidth);
      // The light strokes end at width - 2 and height - 2, one pixel short of the dark strokes, so
      // they never cross the bottom and right edges.
      Line(graphics, light.get(), rect.x, rect.y, rect.x + rect.width - 2, rect.y);
      Line(graphics, light.get(), rect.x, rect.y, rect.x, rect.y + rect.height - 2);
      Line(graphics, dark.get(), rect.x, bottom, right, bottom);
      Line(graphics, dark.get(), right, rect.y, right, rect.y + rect.height - 2);
      return;
    }
    case OUTLINE_FLAT:
      // A colour of 0, transparent black, selects the style's default.
      Outline(graphics, rect, colour != 0 ? colour : kFlatDefault, penWidth, false);
      return;
    case OUTLINE_DASHED:
      Outline(graphics, rect, colour != 0 ? colour : kDashedDefault, penWidth, true);
      return;
    default:
      // Here the style value itself is the outline colour, drawn solid.
      Outline(graphics, rect, styleOrColour, penWidth, false);
      return;
  }
}

void DrawLine(GpGraphics* graphics, ARGB colour, float x1, float y1, float x2, float y2, float penWidth) {
  PenPtr pen = MakePen(colour, penWidth);
  Line(graphics, pen.get(), x1, y1, x2, y2);
}

void FillRectF(GpGraphics* graphics, const RectF& rect, ARGB colour) {
  BrushPtr brush = MakeSolidBrush(colour);
  if (brush) GdipFillRectangle(graphics, brush.get(), rect.x, rect.y, rect.width - 1, rect.height - 1);
}

void FillPolygon(GpGraphics* graphics, const Gdiplus::PointF* points, int count, ARGB colour) {
  BrushPtr brush = MakeSolidBrush(colour);
  if (brush) GdipFillPolygon(graphics, brush.get(), points, count, Gdiplus::FillModeAlternate);
}

void DrawPolygon(GpGraphics* graphics, const Gdiplus::PointF* points, int count, ARGB colour, float penWidth) {
  PenPtr pen = MakePen(colour, penWidth);
  if (pen) GdipDrawPolygon(graphics, pen.get(), points, count);
}

void FillPath(GpGraphics* graphics, GpPath* path, ARGB colour) {
  BrushPtr brush = MakeSolidBrush(colour);
  if (brush && path != nullptr) GdipFillPath(graphics, brush.get(), path);
}

void DrawPath(GpGraphics* graphics, GpPath* path, ARGB colour, float penWidth) {
  PenPtr pen = MakePen(colour, penWidth);
  if (pen && path != nullptr) GdipDrawPath(graphics, pen.get(), path);
}

// GdipCreatePen1 leaves raw null when it fails, so the owner is null and every drawing caller
// skips.
PenPtr MakePen(ARGB colour, float width, Gdiplus::Unit unit) {
  GpPen* raw = nullptr;
  GdipCreatePen1(colour, width, unit, &raw);
  return PenPtr(raw);
}

BrushPtr MakeSolidBrush(ARGB colour) {
  GpSolidFill* raw = nullptr;
  GdipCreateSolidFill(colour, &raw);
  return AdoptBrush(raw);
}
