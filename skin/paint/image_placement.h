#pragma once
// Where the skin painter puts an image, as pure arithmetic (no windows.h,
// no GDI+): the nine pieces of a nine-grid, the gradient bands that fade an
// image's edges into the skin colour, an image's origin at its own size,
// and the mean colour of a block of pixels. image_drawing.h draws them.
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "skin/platform/rect_f.h"

// One piece of an image: the source rectangle in image pixels and where it
// is stretched to.
struct ImagePiece {
  RectF destination;
  RectF source;
};

// The nine pieces of image (imageWidth x imageHeight) drawn over
// destination with the stretchable centre piece `centre` (in image pixels):
// top-left, top, top-right, left, centre, right, bottom-left, bottom,
// bottom-right. The corners keep their size; the edges stretch along their
// edge, the centre both ways.
std::array<ImagePiece, 9> NineGridPieces(const RectF& destination, float imageWidth, float imageHeight,
                                         const RectF& centre);

// The edges FadeImageEdges fades.
constexpr unsigned FADE_TOP = 1;
constexpr unsigned FADE_LEFT = 2;
constexpr unsigned FADE_BOTTOM = 4;
constexpr unsigned FADE_RIGHT = 8;
constexpr unsigned FADE_ALL = FADE_TOP | FADE_LEFT | FADE_BOTTOM | FADE_RIGHT;

// A gradient band in the skin colour: its alpha runs from alphaFrom (top or
// left) to alphaTo (bottom or right).
struct FadeBand {
  RectF rect;
  bool vertical = false;
  int alphaFrom = 0;
  int alphaTo = 0;
};

// The bands along the chosen edges of r, in the order top, left, bottom,
// right, each opaque at the edge and clear inside. A band is bandSize deep,
// or half the image's side (truncated) when the side does not exceed
// bandSize. The top and left bands start at r's corner; the bottom and
// right bands are shifted right and down by offset.
std::vector<FadeBand> FadeBands(const RectF& r, int bandSize, int offset, unsigned edges);

struct PointF {
  float x = 0;
  float y = 0;
};

// Where an image of imageWidth x imageHeight is drawn at its own size: at
// rect's top-left corner, or (centred) centred on rect, rounded half away
// from zero.
PointF ImageOrigin(const RectF& rect, float imageWidth, float imageHeight, bool centred);

// The mean colour of width x height pixels stored as 4 bytes each (blue,
// green, red, unused), as a COLORREF (red + 256 green + 65536 blue), each
// mean truncated. 0 for no pixels.
std::uint32_t AverageColour(const std::uint8_t* pixels, std::size_t width, std::size_t height);
