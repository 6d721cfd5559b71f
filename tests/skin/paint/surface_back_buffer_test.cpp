// The back buffer: a surface with a GDI+ graphics drawing premultiplied
// pixels into it, replaced (not resized) and released without leftovers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include "skin/paint/back_buffer.h"
#include "tests/skin/support/host_test_window.h"

namespace {

// Returns the largest absolute difference over the four 8-bit channels of two packed pixels, so a
// check can allow one step of rounding per channel; for example 0x80800000 against 0x807F0001
// gives 1, from the second byte (0x80 against 0x7F) and the lowest byte (0x00 against 0x01).
std::uint32_t ChannelDistance(std::uint32_t a, std::uint32_t b) {
  std::uint32_t worst = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    // Each channel is widened to int before subtracting, so a smaller first channel gives a
    // negative difference instead of wrapping as unsigned; the sign is then dropped by hand.
    const int d = static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF);
    worst = std::max<std::uint32_t>(worst, static_cast<std::uint32_t>(d < 0 ? -d : d));
  }
  return worst;
}

// One buffer of 320 by 150 must yield a DC, a 32-bit DIB of exactly that size, and a graphics
// already set to anti-aliased smoothing and anti-aliased grid-fit text.
TEST(BackBuffer, HasTheSizeAndAGraphicsSetForAntiAliasing) {
  StartGdiplus();
  BackBuffer buffer;
  CreateBackBuffer(buffer, 320, 150);
  ASSERT_NE(buffer.graphics(), nullptr);
  ASSERT_NE(buffer.dc(), nullptr);
  BITMAP bitmap{};
  // GetObject returns 0 on failure, so the assert stops before the fields of an unfilled BITMAP
  // are compared.
  ASSERT_NE(GetObject(buffer.dib(), sizeof(bitmap), &bitmap), 0);
  EXPECT_EQ(bitmap.bmWidth, 320);
  EXPECT_EQ(bitmap.bmHeight, 150);
  EXPECT_EQ(bitmap.bmBitsPixel, 32);

  Gdiplus::SmoothingMode smoothing{};
  Gdiplus::TextRenderingHint hint{};
  GdipGetSmoothingMode(buffer.graphics(), &smoothing);
  GdipGetTextRenderingHint(buffer.graphics(), &hint);
  EXPECT_EQ(smoothing, Gdiplus::SmoothingModeAntiAlias);
  EXPECT_EQ(hint, Gdiplus::TextRenderingHintAntiAliasGridFit);
}

// Every case clears the whole surface and then samples all four corners, so a clear that covered
// only part of the surface would fail; in the last case each 0xFF channel scaled by alpha 0x40
// gives 0x40.
TEST(BackBuffer, GraphicsWritesPremultipliedPixelsWithAlpha) {
  StartGdiplus();
  BackBuffer buffer;
  CreateBackBuffer(buffer, 16, 8);
  ASSERT_NE(buffer.graphics(), nullptr);
  const struct { ARGB clearTo; std::uint32_t stored; } cases[] = {
      {0x00FFFFFF, 0x00000000},  // transparent: all zero
      {0xFF102030, 0xFF102030},  // opaque: unchanged
      {0x80FF0000, 0x80800000},  // half red: colour scaled by alpha
      {0x40FFFFFF, 0x40404040},
  };
  for (const auto& c : cases) {
    ASSERT_EQ(GdipGraphicsClear(buffer.graphics(), c.clearTo), Gdiplus::Ok);
    // Both the GDI+ queue and the GDI batch are drained before the DIB bits are read directly;
    // without this a corner could still hold the previous case's colour.
    GdipFlush(buffer.graphics(), Gdiplus::FlushIntentionSync);
    GdiFlush();
    for (int y : {0, 7}) {
      for (int x : {0, 15}) {
        // A tolerance of one step per channel leaves room for rounding in premultiplication, where
        // 0xFF scaled by 0x80 may land on 0x7F or 0x80.
        EXPECT_LE(ChannelDistance(buffer.surface().Pixel(x, y), c.stored), 1u)
            << std::hex << "clear " << c.clearTo << " gave " << buffer.surface().Pixel(x, y);
      }
    }
  }
}

// A second create on the same buffer must delete the first DC and DIB, which GetObjectType then
// reports as 0, and must point the graphics at the new 30 by 20 surface.
TEST(BackBuffer, SecondCreateReleasesTheFirstAndDrawsIntoTheNewSurface) {
  StartGdiplus();
  BackBuffer buffer;
  CreateBackBuffer(buffer, 10, 10);
  const HDC firstDc = buffer.dc();
  const HBITMAP firstDib = buffer.dib();

  CreateBackBuffer(buffer, 30, 20);
  EXPECT_EQ(GetObjectType(firstDc), 0u);
  EXPECT_EQ(GetObjectType(firstDib), 0u);
  ASSERT_NE(buffer.graphics(), nullptr);
  EXPECT_EQ(buffer.surface().width(), 30);

  // The graphics is the new surface's: a clear reaches its far corner.
  GdipGraphicsClear(buffer.graphics(), 0xFF00FF00);
  GdipFlush(buffer.graphics(), Gdiplus::FlushIntentionSync);
  GdiFlush();
  // The pixel at (29, 19) lies outside the first 10 by 10 surface, so it only turns green if the
  // graphics draws into the new one; an opaque colour needs no rounding, hence the exact match.
  EXPECT_EQ(buffer.surface().Pixel(29, 19), 0xFF00FF00u);
}

// After a free every handle reads back as null and the freed DC and DIB are no longer valid
// objects.
TEST(BackBuffer, FreeLeavesNothingBehind) {
  StartGdiplus();
  BackBuffer buffer;
  CreateBackBuffer(buffer, 12, 12);
  const HDC dc = buffer.dc();
  const HBITMAP dib = buffer.dib();

  FreeBackBuffer(buffer);
  EXPECT_EQ(GetObjectType(dc), 0u);
  EXPECT_EQ(GetObjectType(dib), 0u);
  EXPECT_EQ(buffer.graphics(), nullptr);
  EXPECT_EQ(buffer.dc(), nullptr);
  EXPECT_EQ(buffer.dib(), nullptr);

  // The second free runs on already nulled members and must leave them null.
  FreeBackBuffer(buffer);  // a second free does nothing
  EXPECT_EQ(buffer.dc(), nullptr);
}

}  // namespace
