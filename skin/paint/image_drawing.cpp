/*
 * Carries out the GDI+ and GDI calls for the placements computed in image_placement.cpp: stretched
 * and own-size drawing, the nine-grid loop, edge fades through FillGradient, and the mean colour
 * read back from a picture's pixels. Image sizes come from ImageWidth and ImageHeight, and each
 * drawing routine hands its result to GdipDrawImageRectRect or GdipDrawImageRect.
 */
#include "skin/paint/image_drawing.h"

#include <cstdint>
#include <vector>

#include "runtime/gdi_owners.h"
#include "runtime/loaded_image.h"
#include "skin/paint/colour.h"
#include "skin/paint/paint_shapes.h"

// Each failure returns 0 before anything more is made: a zero-sized image, a failed conversion to
// an HBITMAP, no reading DC, or a failed GetDIBits. The owners release whatever was already made
// on every return.
COLORREF AverageImageColour(HDC dc, GpImage* image) {
  const unsigned width = ImageWidth(image);
  const unsigned height = ImageHeight(image);
  if (width == 0 || height == 0) return 0;

  HBITMAP raw = nullptr;
  if (GdipCreateHBITMAPFromBitmap(reinterpret_cast<GpBitmap*>(image), &raw, 0) != Gdiplus::Ok) return 0;
  const GdiBitmapPtr bitmap(raw);
  const MemoryDcPtr reader(CreateCompatibleDC(dc));
  if (!reader) return 0;

  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = static_cast<LONG>(width);
  info.bmiHeader.biHeight = static_cast<LONG>(height);  // bottom-up: the order does not change a mean
  info.bmiHeader.biPlanes = 1;
  // 32 bits with BI_RGB gives four bytes a pixel in blue, green, red, unused order, the layout
  // AverageColour reads; a 3 x 2 image fills 24 bytes.
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  info.bmiHeader.biSizeImage = width * height * 4;
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * 4, 0);
  // GetDIBits must not be given a bitmap selected into a DC: the reading
  // DC is only its reference for the colour format.
  if (GetDIBits(static_cast<HDC>(reader.get()), static_cast<HBITMAP>(bitmap.get()), 0, height, pixels.data(), &info,
                DIB_RGB_COLORS) == 0)
    return 0;
  return AverageColour(pixels.data(), width, height);
}

// With sourceGiven false only the width and height are replaced: a source of {4, 4, 0, 0} on a 64
// x 32 image becomes {4, 4, 64, 32}.
GpStatus DrawImageRectRect(GpGraphics* graphics, GpImage* image, const RectF& destination, RectF source,
                           bool sourceGiven, GpImageAttributes* attributes) {
  if (!sourceGiven) {
    source.width = static_cast<float>(ImageWidth(image));
    source.height = static_cast<float>(ImageHeight(image));
  }
  return GdipDrawImageRectRect(graphics, image, destination.x, destination.y, destination.width,
                               destination.height, source.x, source.y, source.width, source.height,
                               Gdiplus::UnitPixel, attributes, nullptr, nullptr);
}

// A null graphics or image draws nothing; otherwise the image is drawn unscaled at the origin
// ImageOrigin gives, so rect's size only matters when centred.
void DrawImageAt(GpGraphics* graphics, GpImage* image, const RectF& rect, bool centred) {
  if (graphics == nullptr || image == nullptr) return;
  const auto width = static_cast<float>(ImageWidth(image));
  const auto height = static_cast<float>(ImageHeight(image));
  const PointF origin = ImageOrigin(rect, width, height, centred);
  GdipDrawImageRect(graphics, image, origin.x, origin.y, width, height);
}

RectF RectToRectF(const RECT& rect) {
  return RectF{static_cast<float>(rect.left), static_cast<float>(rect.top), static_cast<float>(rect.right - rect.left),
               static_cast<float>(rect.bottom - rect.top)};
}

void DrawNineGrid(GpGraphics* graphics, GpImage* image, const RectF& destination, const RectF& centre) {
  if (graphics == nullptr || image == nullptr) return;
  const auto pieces = NineGridPieces(destination, static_cast<float>(ImageWidth(image)),
                                     static_cast<float>(ImageHeight(image)), centre);
  for (const ImagePiece& piece : pieces) {
    // A piece of no area would be drawn mirrored or not at all: a window
    // smaller than the image's fixed border shows only what fits.
    if (piece.destination.width <= 0 || piece.destination.height <= 0 || piece.source.width <= 0 ||
        piece.source.height <= 0)
      continue;
    DrawImageRectRect(graphics, image, piece.destination, piece.source);
  }
}

// With edges 0, the default, FadeBands gives no bands and nothing is drawn. Each band's alpha pair
// becomes two ARGB values of the same colour, so only the opacity changes across the gradient.
void FadeImageEdges(GpGraphics* graphics, const RectF& r, COLORREF colour, int bandSize, unsigned edges,
                    int offset) {
  for (const FadeBand& band : FadeBands(r, bandSize, offset, edges)) {
    FillGradient(graphics, band.rect, ArgbFromColour(colour, static_cast<std::uint32_t>(band.alphaFrom)),
                 ArgbFromColour(colour, static_cast<std::uint32_t>(band.alphaTo)),
                 band.vertical ? GRADIENT_VERTICAL : GRADIENT_HORIZONTAL);
  }
}
