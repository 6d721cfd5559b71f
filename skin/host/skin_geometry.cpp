/*
 * Turns skin settings into a SkinPlan and fixed geometry, using only constant tables and
 * arithmetic. PlanSkin picks one of three paths. A plain border draws only the image. Otherwise
 * the skin is filled, and the shape is a region when the window is opaque or shadow rings when it
 * is translucent. With an image, the fill is opaque and the window alpha is applied by a second
 * pass. The remaining functions derive rectangles and boxes from the window's width and height.
 */
#include "skin/host/skin_geometry.h"

#include "skin/paint/skin_styles.h"
#include "skin/paint/colour.h"

namespace {

constexpr std::uint32_t kFrameAlpha = 102;
// Index i is the ring i pixels out from the content rectangle, so the innermost ring is the
// darkest, at 60.
constexpr int kRingAlphas[4] = {60, 35, 15, 5};
constexpr int kRoundRingCorners[4] = {10, 12, 15, 18};
constexpr int kSquareRingCorners[4] = {1, 4, 7, 11};

ImagePlacement PlacementOf(int backgroundMode) {
  switch (backgroundMode) {
    case BG_NATURAL: return ImagePlacement::Natural;
    case BG_STRETCH: return ImagePlacement::Stretch;
    case BG_CENTRE: return ImagePlacement::Centre;
    default: return ImagePlacement::None;
  }
}

}  // namespace

SkinPlan PlanSkin(int borderStyle, int alpha, int backgroundMode, bool hasImage, bool hasNineGrid) {
  SkinPlan plan;
  // -1 marks an opaque window; any other value is used as the translucent alpha.
  const bool opaque = alpha == -1;
  if (borderStyle == BORDER_PLAIN) {
    plan.plain = true;
    if (hasImage) plan.placement = hasNineGrid ? ImagePlacement::NineGrid : ImagePlacement::AtOrigin;
    return plan;
  }
  plan.fillSkin = true;
  plan.shape = opaque ? WindowShape::Region : WindowShape::ShadowRings;
  if (!hasImage) {
    // The colour alone carries the window alpha.
    plan.fillAlpha = opaque ? 255 : alpha;
    return plan;
  }
  plan.fillAlpha = 255;
  plan.placement = PlacementOf(backgroundMode);
  plan.alphaPass = !opaque;
  return plan;
}

RectF ContentRect(int w, int h) {
  return RectF{5, 5, static_cast<float>(w - 10), static_cast<float>(h - 10)};
}

RoundBox RoundRegionBox(int w, int h, int inset, int corner, int borderStyle, bool maximised) {
  // When maximised, inset 6 becomes 5: a 200 x 100 window gets (5, 5) - (196, 96) instead of (6,
  // 6) - (195, 95).
  if (maximised) --inset;
  const int c = borderStyle == BORDER_SQUARE ? 0 : corner;
  return RoundBox{inset, inset, w - inset + 1, h - inset + 1, c};
}

std::array<FrameLine, 2> FrameLines(int w, int h, int borderStyle) {
  const bool square = borderStyle == BORDER_SQUARE;
  const RectF outer{6, 6, static_cast<float>(w - 12), static_cast<float>(h - 12)};
  const RectF inner{outer.x + 1, outer.y + 1, outer.width - 2, outer.height - 2};
  return {{{outer, square ? 0 : 7, ArgbFromColour(0x000000, kFrameAlpha)},
           {inner, square ? 0 : 6, ArgbFromColour(0xFFFFFF, kFrameAlpha)}}};
}

std::array<ShadowRing, 4> ShadowRings(const RectF& content, int borderStyle) {
  const int* corners = borderStyle == BORDER_SQUARE ? kSquareRingCorners : kRoundRingCorners;
  std::array<ShadowRing, 4> rings;
  RectF r = content;
  for (int i = 0; i < 4; ++i) {
    rings[i] = ShadowRing{r, corners[i], kRingAlphas[i]};
    r = RectF{r.x - 1, r.y - 1, r.width + 2, r.height + 2};
  }
  return rings;
}

RectF CentredImageRect(int w, int h, float imageWidth, float imageHeight) {
  // An image larger than the window gets a negative origin; an image 300 wide in a window 200 wide
  // starts at x -50.
  return RectF{(static_cast<float>(w) - imageWidth) / 2, (static_cast<float>(h) - imageHeight) / 2, imageWidth,
               imageHeight};
}
