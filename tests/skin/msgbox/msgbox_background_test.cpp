// What a message box paints over its skin: the strip's three bands (the
// middle one upside down), every row of them at any height, and the icon of
// the box's icon type.
#include <gtest/gtest.h>

#include <windows.h>


#include "runtime/loaded_image.h"
#include "skin/msgbox/msgbox_background.h"
#include "skin/msgbox/msgbox_layout.h"
#include "skin/platform/skin_pictures.h"
#include "skin/popup/popup_window.h"
#include "tests/skin/support/element_pixels.h"
#include "tests/skin/support/host_test_window.h"
#include "tests/skin/support/test_canvas.h"

namespace {

std::uint32_t Straight(PargbCanvas& canvas, int x, int y) {
  GdipFlush(canvas.graphics.get(), Gdiplus::FlushIntentionSync);
  return BitmapPixel(canvas.bitmap.get(), x, y);
}

// A canvas of the box's size, cleared transparent, with the background
// painted for window.
struct PaintedBox {
  PaintedBox(HWND window, int w, int h) : canvas(w, h) {
    GdipGraphicsClear(canvas.graphics.get(), 0);
    PaintMsgBoxBackground(window, canvas.graphics.get(), w, h);
  }
  PargbCanvas canvas;
};

TEST(MsgBoxBackground, TheStripsBandsFillTheBoxSevenPixelsIn) {
  HostTestWindow plain(WS_POPUP, 0, 0, 0, 50, 50);
  PaintedBox box(plain.get(), 320, 250);
  // Outside the bands nothing is drawn.
  for (const POINT p : {POINT{3, 100}, POINT{316, 100}, POINT{160, 3}, POINT{160, 246}}) {
    EXPECT_EQ(AlphaOf(Straight(box.canvas, p.x, p.y)), 0) << p.x << "," << p.y;
  }
  // Top band: the strip's rows 0-95 one for one, white, alpha rising.
  const std::uint32_t row30 = Straight(box.canvas, 160, 7 + 30);
  const std::uint32_t row88 = Straight(box.canvas, 160, 7 + 88);
  EXPECT_NEAR(AlphaOf(row30), 194, 3);
  EXPECT_NEAR(AlphaOf(row88), 231, 3);
  EXPECT_GE(RedOf(row88), 250);
  EXPECT_GE(BlueOf(row88), 250);
  // Bottom band: rows 131-159 are alpha 204.
  EXPECT_NEAR(AlphaOf(Straight(box.canvas, 160, 250 - 20)), 204, 2);
  // No icon on a window that is not a message box.
  EXPECT_GE(GreenOf(Straight(box.canvas, 38, 60)), 240);
}

TEST(MsgBoxBackground, TheMiddleBandIsTheRowsAboveRow97UpsideDown) {
  HostTestWindow plain(WS_POPUP, 0, 0, 0, 50, 50);
  const int w = 320;
  const int h = 250;  // a middle band 105 pixels high, rows 103 to 207
  PaintedBox box(plain.get(), w, h);
  // Row 96 (alpha 234) at its top, row 76 (alpha 227) at its bottom, and
  // the alpha falling all the way down, as the strip's rises towards row 96.
  EXPECT_NEAR(AlphaOf(Straight(box.canvas, 160, 103)), 234, 1);
  EXPECT_NEAR(AlphaOf(Straight(box.canvas, 160, 207)), 227, 1);
  for (int y = 104; y <= 207; ++y) {
    EXPECT_LE(AlphaOf(Straight(box.canvas, 160, y)), AlphaOf(Straight(box.canvas, 160, y - 1))) << "row " << y;
    EXPECT_GE(RedOf(Straight(box.canvas, 160, y)), 250) << "row " << y;
  }
}

// Stretched by GDI+, a band's first row was left out at some heights: a
// one-pixel line of the bare skin across the box at the top of the middle
// band (row 103, through the operating instructions) or of the bottom band.
// At those heights (537 x 356 is the operating instructions' box), every
// row from the top band's first to the bottom band's last is painted,
// across the whole width between the sides.
TEST(MsgBoxBackground, EveryRowIsPaintedAtHeightsWhereAStretchedBandLostItsFirstRow) {
  HostTestWindow plain(WS_POPUP, 0, 0, 0, 50, 50);
  struct Case {
    int width;
    int height;
  };
  const Case cases[] = {{320, 152}, {320, 156}, {400, 172}, {320, 208}, {520, 300}, {537, 356}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
    PaintedBox box(plain.get(), c.width, c.height);
    GdipFlush(box.canvas.graphics.get(), Gdiplus::FlushIntentionSync);
    int unpainted = 0;
    for (int y = 7; y < c.height - 7; ++y) {
      for (const int x : {7, c.width / 2, c.width - 8}) {
        // The faintest row of the strip, its first, has alpha 58.
        if (AlphaOf(box.canvas.pixels[static_cast<std::size_t>(y * c.width + x)]) < 57) {
          ADD_FAILURE() << "row " << y << " at " << x << " is not painted";
          ++unpainted;
        }
      }
      if (unpainted > 5) break;
    }
    for (const int y : {103, c.height - 42}) {  // where the middle and bottom bands begin
      EXPECT_GE(AlphaOf(Straight(box.canvas, c.width / 2, y)), 227) << "row " << y;
    }
  }
}

TEST(MsgBoxBackground, AMessageBoxShowsTheCellOfItsIconType) {
  HostTestWindow window(WS_POPUP, 0, 0, 0, 50, 50);
  LoadedImage icons = LoadImageFromBytes(MsgBoxIconStrip());
  ASSERT_TRUE(icons);
  struct Case {
    int flags;
    int iconType;
    bool icon;
  };
  const Case cases[] = {
      {WNDFLAG_MSGBOX, 48, true},  {WNDFLAG_MSGBOX, 64, true}, {WNDFLAG_MSGBOX, 16, true},
      {WNDFLAG_MSGBOX, 7, true},   // any other type: the first cell
      {WNDFLAG_MSGBOX, 0, false},  {WNDFLAG_MENU, 48, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "flags " << c.flags << " icon " << c.iconType);
    SetWindowProperty(window.get(), kWindowFlagsProperty, static_cast<std::uintptr_t>(c.flags));
    SetWindowProperty(window.get(), kMsgBoxProperty, static_cast<std::uintptr_t>(c.iconType));
    PaintedBox box(window.get(), 320, 150);
    // A point of the disc, left of its glyph: the icon is drawn one for one
    // at (30, 40), opaque over the strip.
    const std::uint32_t drawn = Straight(box.canvas, 30 + 8, 40 + 20);
    if (!c.icon) {
      EXPECT_GE(GreenOf(drawn), 240) << "only the white strip";
      continue;
    }
    const std::uint32_t expected = PixelOf(icons.get(), MsgBoxIconCellLeft(c.iconType) + 8, 20);
    EXPECT_EQ(AlphaOf(drawn), 255);
    EXPECT_TRUE(RgbNear(drawn, expected & 0xFFFFFF, 3)) << std::hex << drawn << " " << expected;
  }
  RemovePropA(window.get(), kWindowFlagsProperty);
  RemovePropA(window.get(), kMsgBoxProperty);
}

}  // namespace
