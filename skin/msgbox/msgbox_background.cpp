#include "skin/msgbox/msgbox_background.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "runtime/gdiplus_owners.h"
#include "runtime/loaded_image.h"
#include "skin/msgbox/msgbox_layout.h"
#include "skin/paint/image_drawing.h"
#include "skin/platform/skin_pictures.h"
#include "skin/popup/popup_window.h"

namespace {

// The bands are stretched rows of a one-column picture, and each is painted
// here row by row, in the colour the stretch gives that row
// (StripBandRows), rather than by GDI+'s image stretching: stretched, a
// band's first row samples its picture exactly at the edge of its source
// rows, and GDI+ leaves that row out at some stretches. The box then showed
// a one-pixel line of bare skin colour right across it at the top of the
// middle band (row 103, through the fourth line of the operating
// instructions) or at the top of the bottom band, depending on its height.
// Painted row by row, every row of every band is painted at any height,
// and the picture is the same on every GDI+.

std::uint32_t Premultiplied(ARGB colour) {
  const std::uint32_t alpha = colour >> 24;
  std::uint32_t result = alpha << 24;
  for (int shift = 0; shift < 24; shift += 8)
    result |= ((((colour >> shift) & 0xFF) * alpha + 127) / 255) << shift;
  return result;
}

ARGB Straight(std::uint32_t premultiplied) {
  const std::uint32_t alpha = premultiplied >> 24;
  if (alpha == 0) return 0;
  ARGB result = alpha << 24;
  for (int shift = 0; shift < 24; shift += 8)
    result |= std::min<std::uint32_t>(255, ((((premultiplied >> shift) & 0xFF) * 255) + alpha / 2) / alpha) << shift;
  return result;
}

// The strip's first column, row 0 first, premultiplied.
std::vector<std::uint32_t> FirstColumn(GpImage* strip) {
  std::vector<std::uint32_t> column(ImageHeight(strip));
  for (std::size_t y = 0; y < column.size(); ++y) {
    ARGB colour = 0;
    GdipBitmapGetPixel(reinterpret_cast<GpBitmap*>(strip), 0, static_cast<INT>(y), &colour);
    column[y] = Premultiplied(colour);
  }
  return column;
}

void PaintBand(GpGraphics* graphics, GpBrush* brush, const StripBand& band, const std::vector<std::uint32_t>& column) {
  const RectF& d = band.destination;
  const std::vector<std::uint32_t> rows = StripBandRows(band, column);
  for (std::size_t row = 0; row < rows.size(); ++row) {
    GdipSetSolidFillColor(reinterpret_cast<GpSolidFill*>(brush), Straight(rows[row]));
    GdipFillRectangleI(graphics, brush, static_cast<INT>(d.x), static_cast<INT>(d.y) + static_cast<INT>(row),
                       static_cast<INT>(d.width), 1);
  }
}

}  // namespace

void PaintMsgBoxBackground(HWND window, GpGraphics* graphics, int width, int height) {
  LoadedImage strip = LoadImageFromBytes(MsgBoxBackgroundStrip());
  if (strip) {
    const std::vector<std::uint32_t> column = FirstColumn(strip.get());
    GpSolidFill* fill = nullptr;
    GdipCreateSolidFill(0, &fill);
    const BrushPtr brush = AdoptBrush(fill);
    // Whole-pixel rows: no smoothing spreads a row's edges into its
    // neighbours.
    Gdiplus::SmoothingMode smoothing = Gdiplus::SmoothingModeDefault;
    GdipGetSmoothingMode(graphics, &smoothing);
    GdipSetSmoothingMode(graphics, Gdiplus::SmoothingModeNone);
    for (const StripBand& band : MsgBoxStripBands(static_cast<float>(width), static_cast<float>(height))) {
      if (brush) PaintBand(graphics, brush.get(), band, column);
    }
    GdipSetSmoothingMode(graphics, smoothing);
  }
  DisposeImage(strip);

  const int iconType = static_cast<int>(WindowProperty(window, kMsgBoxProperty));
  if (WindowProperty(window, kWindowFlagsProperty) != WNDFLAG_MSGBOX || iconType == 0) return;
  LoadedImage icons = LoadImageFromBytes(MsgBoxIconStrip());
  if (icons) {
    const RectF cell{static_cast<float>(MsgBoxIconCellLeft(iconType)), 0, kMsgBoxIconSize, kMsgBoxIconSize};
    DrawImageRectRect(graphics, icons.get(), kMsgBoxIconPlace, cell);
  }
  DisposeImage(icons);
}
