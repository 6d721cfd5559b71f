#pragma once
// An off-screen surface: a 32-bit DIB section selected into a memory DC of
// its own, where a window's picture is made before it goes to the screen in
// one piece. A skinned window's host keeps three (back buffer, background
// cache, fade-in surface) and its animations make a temporary one; each
// control paints through one on every WM_PAINT. A surface is replaced,
// never resized. Windows only.
#include <windows.h>

#include <cstdint>

#include "runtime/gdi_owners.h"

class DibSurface {
 public:
  DibSurface() = default;
  ~DibSurface() { Release(); }
  DibSurface(const DibSurface&) = delete;
  DibSurface& operator=(const DibSurface&) = delete;
  DibSurface(DibSurface&& other) noexcept;
  DibSurface& operator=(DibSurface&& other) noexcept;

  // Releases whatever the surface holds, then makes a memory DC compatible
  // with referenceDC (null = the screen) and selects a new width x height
  // 32-bit bottom-up DIB section into it. With a width or height below 1
  // the DC is made but no DIB: drawing into it then has no effect.
  void Create(HDC referenceDC, int width, int height);

  // Selects the DC's previous bitmap back, deletes the DIB and the DC and
  // forgets all three handles, so nothing stale is kept.
  void Release();

  HDC dc() const { return dc_.get(); }
  HBITMAP dib() const { return dib_.get(); }
  int width() const { return width_; }
  int height() const { return height_; }

  // The DIB's pixels, premultiplied BGRA in memory, rows bottom-up; null
  // without a DIB. Call GdiFlush() before reading what GDI drew.
  std::uint32_t* bits() const { return bits_; }

  // The pixel at (x, y), y counted from the top, as 0xAARRGGBB with
  // premultiplied colour; 0 outside the surface or without a DIB.
  std::uint32_t Pixel(int x, int y) const;

 private:
  MemoryDcPtr dc_;
  GdiBitmapPtr dib_;
  HGDIOBJ oldBitmap_ = nullptr;
  std::uint32_t* bits_ = nullptr;
  int width_ = 0;
  int height_ = 0;
};
