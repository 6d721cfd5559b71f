#include "skin/msgbox/msgbox_background.h"

#include "runtime/loaded_image.h"
#include "skin/msgbox/msgbox_layout.h"
#include "skin/paint/image_drawing.h"
#include "skin/platform/skin_pictures.h"
#include "skin/popup/popup_window.h"

namespace {

// A flipped band is drawn through the three corners of its destination
// (top-left, top-right, bottom-left) given in reverse order down, rather
// than with a negative source height, so that the picture is the same on
// every GDI+.
void DrawBand(GpGraphics* graphics, GpImage* strip, const StripBand& band) {
  const RectF& d = band.destination;
  const RectF& s = band.source;
  if (!band.flipped) {
    DrawImageRectRect(graphics, strip, d, s);
    return;
  }
  const Gdiplus::PointF corners[3] = {
      {d.x, d.y + d.height}, {d.x + d.width, d.y + d.height}, {d.x, d.y}};
  GdipDrawImagePointsRect(graphics, strip, corners, 3, s.x, s.y, s.width, s.height, Gdiplus::UnitPixel, nullptr,
                          nullptr, nullptr);
}

}  // namespace

void PaintMsgBoxBackground(HWND window, GpGraphics* graphics, int width, int height) {
  LoadedImage strip = LoadImageFromBytes(MsgBoxBackgroundStrip());
  if (strip) {
    for (const StripBand& band : MsgBoxStripBands(static_cast<float>(width), static_cast<float>(height))) {
      DrawBand(graphics, strip.get(), band);
    }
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
