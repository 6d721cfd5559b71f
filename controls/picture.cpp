/*
 * Draws a Picture through GDI+, either whole, a part of it, or as a nine-grid in which each cell
 * is drawn as a part.
 */
#include "controls/picture.h"

void DrawPicturePart(GpGraphics* graphics, const Picture& picture, const ControlRect& source,
                     const ControlRect& destination) {
  // An empty picture or an empty source or destination draws nothing, so a missing picture leaves
  // its area untouched.
  if (!picture || source.Empty() || destination.Empty()) return;
  // Edge pixels are repeated rather than blended with transparency when a
  // part is stretched.
  GpImageAttributes* raw = nullptr;
  GdipCreateImageAttributes(&raw);
  ImageAttributesPtr attributes(raw);
  // If the attributes could not be made, the image is still drawn with null attributes, which
  // means GDI+'s default edge handling.
  if (attributes) GdipSetImageAttributesWrapMode(attributes.get(), Gdiplus::WrapModeTileFlipXY, 0, FALSE);
  GdipDrawImageRectRectI(graphics, picture.Image(), destination.x, destination.y, destination.width,
                         destination.height, source.x, source.y, source.width, source.height, Gdiplus::UnitPixel,
                         attributes.get(), nullptr, nullptr);
}

void DrawPicture(GpGraphics* graphics, const Picture& picture, const ControlRect& destination) {
  DrawPicturePart(graphics, picture, ControlRect{0, 0, picture.Width(), picture.Height()}, destination);
}

void DrawPictureNineGrid(GpGraphics* graphics, const Picture& picture, GridMargins margins,
                         const ControlRect& destination) {
  // Cell destinations are relative to destination's top-left corner, so the corner is added below;
  // only the first grid.count cells are used.
  const NineGrid grid = LayOutNineGrid(picture.Width(), picture.Height(), margins, destination.width, destination.height);
  for (int i = 0; i < grid.count; ++i) {
    const GridCell& cell = grid.cells[static_cast<std::size_t>(i)];
    ControlRect to = cell.destination;
    to.x += destination.x;
    to.y += destination.y;
    DrawPicturePart(graphics, picture, cell.source, to);
  }
}
