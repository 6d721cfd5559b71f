/*
 * Computes where image pieces, fade bands and an image's origin go, and a mean pixel colour, with
 * no drawing and no state: image_drawing.cpp turns each result into GDI+ calls.
 */
#include "skin/paint/image_placement.h"

#include <cmath>

// The centre's x and y are the left column's width and the top row's height; what lies right of
// and below it sets the other two. For a 30 x 30 image, centre {10, 10, 10, 10} over {0, 0, 100,
// 50}: middle 80 x 30, right column at 90, bottom row at 40. A destination narrower than both
// fixed columns gives a negative middle width.
std::array<ImagePiece, 9> NineGridPieces(const RectF& d, float imageWidth, float imageHeight, const RectF& centre) {
  const float left = centre.x;
  const float top = centre.y;
  const float right = centre.x + centre.width;
  const float bottom = centre.y + centre.height;
  // The widths of the fixed columns and the heights of the fixed rows.
  const float l = left;
  const float t = top;
  const float rw = imageWidth - right;
  const float bh = imageHeight - bottom;
  const float middleWidth = d.width - l - rw;
  const float middleHeight = d.height - t - bh;
  const float midX = d.x + l;
  const float midY = d.y + t;
  const float rightX = d.x + d.width - rw;
  const float bottomY = d.y + d.height - bh;
  return {{
      {{d.x, d.y, l, t}, {0, 0, l, t}},
      {{midX, d.y, middleWidth, t}, {l, 0, centre.width, t}},
      {{rightX, d.y, rw, t}, {right, 0, rw, t}},
      {{d.x, midY, l, middleHeight}, {0, t, l, centre.height}},
      {{midX, midY, middleWidth, middleHeight}, {left, top, centre.width, centre.height}},
      {{rightX, midY, rw, middleHeight}, {right, t, rw, centre.height}},
      {{d.x, bottomY, l, bh}, {0, bottom, l, bh}},
      {{midX, bottomY, middleWidth, bh}, {l, bottom, centre.width, bh}},
      {{rightX, bottomY, rw, bh}, {right, bottom, rw, bh}},
  }};
}

namespace {

// The band's depth across a side of the given length: bandSize when the side
// exceeds it (by more than the rounding noise), else half the side.
float BandDepth(float side, int bandSize) {
  // With bandSize 100, a side of 300 or 150 gives 100, a side of 100 gives 50, and a side of 75
  // gives 37.5, truncated to 37.
  const float depth = side - static_cast<float>(bandSize) > 1e-7f ? static_cast<float>(bandSize) : side / 2;
  return static_cast<float>(static_cast<int>(depth));
}

}  // namespace

// For r {0, 0, 200, 100}, bandSize 100 and offset 6: bx is 100 and by 50, so the bottom band is
// {6, 56, 200, 51} and the right band {106, 6, 101, 100}, each one pixel deeper than its opposite
// band.
std::vector<FadeBand> FadeBands(const RectF& r, int bandSize, int offset, unsigned edges) {
  const float o = static_cast<float>(offset);
  const float x = r.x + o;
  const float y = r.y + o;
  const float bx = BandDepth(r.width, bandSize);
  const float by = BandDepth(r.height, bandSize);
  std::vector<FadeBand> bands;
  if (edges & FADE_TOP) bands.push_back({{x - o, y - o, r.width, by}, true, 255, 0});
  if (edges & FADE_LEFT) bands.push_back({{x - o, y - o, bx, r.height}, false, 255, 0});
  if (edges & FADE_BOTTOM) bands.push_back({{x, y + r.height - by, r.width, by + 1}, true, 0, 255});
  if (edges & FADE_RIGHT) bands.push_back({{x + r.width - bx, y, bx + 1, r.height}, false, 0, 255});
  return bands;
}

// Rect {10, 10, 51, 50} with a 20 x 20 image gives x = 10 + 15.5 = 25.5, rounded to 26, and y = 10
// + 15 = 25.
PointF ImageOrigin(const RectF& rect, float imageWidth, float imageHeight, bool centred) {
  if (!centred) return PointF{rect.x, rect.y};
  // std::round rounds halves away from zero.
  return PointF{std::round(rect.x - (imageWidth - rect.width) / 2), std::round(rect.y - (imageHeight - rect.height) / 2)};
}

// Sums are kept in 64 bits, and each channel's mean is truncated on its own before packing, so two
// pixels of red 255 and 0 give red 127.
std::uint32_t AverageColour(const std::uint8_t* pixels, std::size_t width, std::size_t height) {
  const std::size_t count = width * height;
  if (pixels == nullptr || count == 0) return 0;
  std::uint64_t blue = 0;
  std::uint64_t green = 0;
  std::uint64_t red = 0;
  for (std::size_t i = 0; i < count; ++i) {
    blue += pixels[4 * i];
    green += pixels[4 * i + 1];
    red += pixels[4 * i + 2];
  }
  return static_cast<std::uint32_t>(red / count + 256 * (green / count) + 65536 * (blue / count));
}
