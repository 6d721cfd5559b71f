// DIB surfaces: their shape, their pixels, and that replacing or releasing
// one leaves no handle of the old surface alive or remembered.
#include <gtest/gtest.h>

#include <cstdint>

#include "runtime/dib_surface.h"

namespace {

// Copies of a surface's raw handles, taken so they can still be checked after the surface has
// replaced or released them.
struct SurfaceHandles {
  HDC dc;
  HBITMAP dib;
};

SurfaceHandles HandlesOf(const DibSurface& surface) { return {surface.dc(), surface.dib()}; }

// GetObjectType gives 0 for a handle that no longer names a GDI object, so both the memory DC and
// the DIB section must have been deleted.
void ExpectGone(const SurfaceHandles& handles) {
  EXPECT_EQ(GetObjectType(handles.dc), 0u) << "memory DC still exists";
  EXPECT_EQ(GetObjectType(handles.dib), 0u) << "DIB section still exists";
}

TEST(DibSurface, IsA32BitBottomUpDibSelectedIntoItsOwnDc) {
  const struct { int width, height; } sizes[] = {{1, 1}, {7, 3}, {320, 150}};
  for (const auto& size : sizes) {
    DibSurface surface;
    surface.Create(nullptr, size.width, size.height);
    ASSERT_NE(surface.dc(), nullptr);
    ASSERT_NE(surface.dib(), nullptr);
    EXPECT_EQ(GetObjectType(surface.dc()), static_cast<DWORD>(OBJ_MEMDC));
    // The DIB has to stay selected into the surface's own DC, so that GDI drawing on dc() lands in
    // the memory that bits() points to.
    EXPECT_EQ(GetCurrentObject(surface.dc(), OBJ_BITMAP), surface.dib());

    DIBSECTION section{};
    ASSERT_EQ(GetObject(surface.dib(), sizeof(section), &section), static_cast<int>(sizeof(section)));
    EXPECT_EQ(section.dsBmih.biWidth, size.width);
    EXPECT_EQ(section.dsBmih.biHeight, size.height) << "rows must be bottom-up";
    EXPECT_EQ(section.dsBmih.biBitCount, 32);
    EXPECT_EQ(section.dsBmih.biCompression, static_cast<DWORD>(BI_RGB));
    // The section's bits pointer equals bits(), so Pixel reads the same memory GDI draws into.
    EXPECT_EQ(section.dsBm.bmBits, surface.bits());
    EXPECT_EQ(surface.width(), size.width);
    EXPECT_EQ(surface.height(), size.height);
  }
}

TEST(DibSurface, ReplacingOrReleasingLeavesNoOldHandle) {
  DibSurface surface;
  surface.Create(nullptr, 40, 30);
  const SurfaceHandles first = HandlesOf(surface);

  // Creating again on a live surface must destroy the first DC and DIB, not just forget them.
  surface.Create(nullptr, 60, 20);
  const SurfaceHandles second = HandlesOf(surface);
  ExpectGone(first);
  EXPECT_EQ(GetObjectType(second.dc), static_cast<DWORD>(OBJ_MEMDC));
  EXPECT_EQ(GetObjectType(second.dib), static_cast<DWORD>(OBJ_BITMAP));
  EXPECT_EQ(surface.width(), 60);

  surface.Release();
  ExpectGone(second);
  EXPECT_EQ(surface.dc(), nullptr);
  EXPECT_EQ(surface.dib(), nullptr);
  EXPECT_EQ(surface.bits(), nullptr);
  EXPECT_EQ(surface.Pixel(0, 0), 0u);

  surface.Release();  // releasing an empty surface does nothing
  EXPECT_EQ(surface.dc(), nullptr);
}

TEST(DibSurface, LeavingScopeOrMovingReleasesTheSurfaceOnce) {
  SurfaceHandles scoped{};
  {
    DibSurface surface;
    surface.Create(nullptr, 8, 8);
    scoped = HandlesOf(surface);
  }
  ExpectGone(scoped);

  DibSurface source;
  source.Create(nullptr, 8, 8);
  const SurfaceHandles moved = HandlesOf(source);
  DibSurface target;
  target.Create(nullptr, 4, 4);
  const SurfaceHandles overwritten = HandlesOf(target);
  // Move assignment must delete the target's 4x4 handles, take the source's 8x8 ones, and leave
  // the source empty, so that the source's destructor cannot delete handles the target now holds.
  target = std::move(source);
  ExpectGone(overwritten);
  EXPECT_EQ(source.dc(), nullptr);
  EXPECT_EQ(target.dc(), moved.dc);
  EXPECT_EQ(target.dib(), moved.dib);
  EXPECT_EQ(GetObjectType(moved.dib), static_cast<DWORD>(OBJ_BITMAP));
}

// A zero or negative dimension still yields a DC but no DIB, and the surface then reports width 0
// and reads 0 at any pixel.
TEST(DibSurface, SizeBelowOneGivesADcWithoutPixels) {
  const struct { int width, height; } sizes[] = {{0, 5}, {5, 0}, {-3, 4}, {4, -3}};
  for (const auto& size : sizes) {
    DibSurface surface;
    surface.Create(nullptr, size.width, size.height);
    EXPECT_NE(surface.dc(), nullptr) << size.width << "x" << size.height;
    EXPECT_EQ(surface.dib(), nullptr) << size.width << "x" << size.height;
    EXPECT_EQ(surface.bits(), nullptr);
    EXPECT_EQ(surface.width(), 0);
    EXPECT_EQ(surface.Pixel(0, 0), 0u);
  }
}

TEST(DibSurface, PixelCountsRowsFromTheTopAndReadsTheBitsDirectly) {
  DibSurface surface;
  surface.Create(nullptr, 6, 4);
  ASSERT_NE(surface.bits(), nullptr);

  // GDI draws the top row red and the bottom row blue (GDI leaves alpha 0).
  RECT top{0, 0, 6, 1}, bottom{0, 3, 6, 4};
  HBRUSH red = CreateSolidBrush(RGB(255, 0, 0)), blue = CreateSolidBrush(RGB(0, 0, 255));
  FillRect(surface.dc(), &top, red);
  FillRect(surface.dc(), &bottom, blue);
  DeleteObject(red);
  DeleteObject(blue);
  // GDI may batch drawing calls, so the batch is flushed before the bits are read directly.
  GdiFlush();

  // A premultiplied pixel written straight into memory, in the second row.
  surface.bits()[2 * 6 + 4] = 0x80402010;

  // Pixels read as 0x00RRGGBB: red fills give 0x00FF0000, and the written value comes back
  // unchanged, alpha included.
  const struct { int x, y; std::uint32_t expected; } cases[] = {
      {0, 0, 0x00FF0000}, {5, 0, 0x00FF0000}, {0, 3, 0x000000FF}, {5, 3, 0x000000FF},
      {2, 2, 0x00000000}, {4, 1, 0x80402010},
      {-1, 0, 0}, {6, 0, 0}, {0, -1, 0}, {0, 4, 0},  // outside: 0
  };
  for (const auto& c : cases) {
    EXPECT_EQ(surface.Pixel(c.x, c.y), c.expected) << "(" << c.x << ", " << c.y << ")";
  }
  // What GDI reads back agrees with the bits (colour only; GetPixel has no alpha).
  EXPECT_EQ(GetPixel(surface.dc(), 4, 1), RGB(0x40, 0x20, 0x10));
}

}  // namespace
