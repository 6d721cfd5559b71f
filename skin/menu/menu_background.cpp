#include "skin/menu/menu_background.h"

#include "skin/paint/colour.h"
#include "skin/paint/paint_shapes.h"

namespace {

constexpr ARGB kClear = 0x00FFFFFF;
constexpr ARGB kPanel = ArgbFromColour(0xFFFFFF, 234);
// The panel's outline and the shadow rings around it, from the inside out,
// with the corner each is drawn with.
struct Ring {
  int corner;
  ARGB colour;
};
constexpr Ring kRings[] = {
    {4, ArgbFromColour(0, 125)}, {7, ArgbFromColour(0, 35)}, {10, ArgbFromColour(0, 15)}, {13, ArgbFromColour(0, 5)}};
constexpr ARGB kStrip = ArgbFromColour(0xECE4D1, 255);

}  // namespace

void PaintMenuBackground(HWND, GpGraphics* graphics, int width, int height) {
  const float w = static_cast<float>(width);
  const float h = static_cast<float>(height);
  GdipGraphicsClear(graphics, kClear);

  RectF ring{6, 6, w - 12, h - 12};
  FillRoundRect(graphics, ring, 4, kPanel);
  for (const Ring& r : kRings) {
    DrawRoundRect(graphics, ring, r.corner, r.colour);
    InflateRectF(-1, -1, 2, 2, ring);
  }

  PathPtr strip = RoundRectPath(RectF{8, 8, 24, h - 16}, 3);
  FillPath(graphics, strip.get(), kStrip);
  DrawPath(graphics, strip.get(), kStrip);
}
