// What a message box paints over its skin: the strip's three bands (the
// middle one upside down, the same picture whatever GDI+ makes of a
// negative source height) and the icon of the box's icon type.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdlib>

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
  const int h = 250;  // a middle band 105 pixels high
  PaintedBox box(plain.get(), w, h);
  // Row 96 (alpha 234) at its top, row 76 (alpha 227) at its bottom.
  const int top = AlphaOf(Straight(box.canvas, 160, 103 + 3));
  const int bottom = AlphaOf(Straight(box.canvas, 160, 103 + 101));
  EXPECT_NEAR(top, 234, 2);
  EXPECT_NEAR(bottom, 227, 2);

  // The same picture as the negative source height draws on this GDI+.
  PargbCanvas negative(w, h);
  GdipGraphicsClear(negative.graphics.get(), 0);
  LoadedImage strip = LoadImageFromBytes(MsgBoxBackgroundStrip());
  ASSERT_TRUE(strip);
  GdipDrawImageRectRect(negative.graphics.get(), strip.get(), 7, 103, w - 14, h - 145, 0, 97, 1, -21,
                        Gdiplus::UnitPixel, nullptr, nullptr, nullptr);
  int differing = 0;
  for (int y = 103; y < 103 + (h - 145); ++y) {
    for (int x = 7; x < w - 7; x += 13) {
      const std::uint32_t a = Straight(box.canvas, x, y);
      const std::uint32_t b = Straight(negative, x, y);
      if (std::abs(AlphaOf(a) - AlphaOf(b)) > 1 || std::abs(RedOf(a) - RedOf(b)) > 1) ++differing;
    }
  }
  EXPECT_EQ(differing, 0);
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
