/*
 * Creates, moves and releases a 32-bit DIB section together with the memory DC it is selected
 * into, and reads single pixels from it. Create always starts with Release, and a move leaves its
 * source empty, so each DC and DIB has one owner and is freed once.
 */
#include "runtime/dib_surface.h"

#include <utility>

// std::exchange leaves the source with null handles and a size of 0, so its destructor frees
// nothing.
DibSurface::DibSurface(DibSurface&& other) noexcept
    : dc_(std::move(other.dc_)),
      dib_(std::move(other.dib_)),
      oldBitmap_(std::exchange(other.oldBitmap_, nullptr)),
      bits_(std::exchange(other.bits_, nullptr)),
      width_(std::exchange(other.width_, 0)),
      height_(std::exchange(other.height_, 0)) {}

DibSurface& DibSurface::operator=(DibSurface&& other) noexcept {
  if (this != &other) {
    // The target's own DC and DIB are released before it takes over the source's.
    Release();
    dc_ = std::move(other.dc_);
    dib_ = std::move(other.dib_);
    oldBitmap_ = std::exchange(other.oldBitmap_, nullptr);
    bits_ = std::exchange(other.bits_, nullptr);
    width_ = std::exchange(other.width_, 0);
    height_ = std::exchange(other.height_, 0);
  }
  return *this;
}

void DibSurface::Create(HDC referenceDC, int width, int height) {
  Release();
  // The DC is made before the size check, so a size below 1 still leaves an empty DC to draw into.
  dc_.reset(CreateCompatibleDC(referenceDC));
  if (!dc_ || width < 1 || height < 1) return;

  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = height;  // positive: bottom-up rows
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  // 4 bytes per 32-bit pixel; such rows need no padding.
  info.bmiHeader.biSizeImage = static_cast<DWORD>(width) * static_cast<DWORD>(height) * 4;

  void* bits = nullptr;
  dib_.reset(CreateDIBSection(dc_.get(), &info, DIB_RGB_COLORS, &bits, nullptr, 0));
  if (!dib_) return;
  // The DC's previous bitmap is kept so that Release can select it back, because a bitmap still
  // selected into a DC cannot be deleted.
  oldBitmap_ = SelectObject(dc_.get(), dib_.get());
  bits_ = static_cast<std::uint32_t*>(bits);
  width_ = width;
  height_ = height;
}

void DibSurface::Release() {
  // The order matters: the DIB is deselected before it is deleted, and it is deleted before its
  // DC.
  if (dc_ && oldBitmap_) SelectObject(dc_.get(), oldBitmap_);
  oldBitmap_ = nullptr;
  bits_ = nullptr;
  width_ = 0;
  height_ = 0;
  dib_.reset();
  dc_.reset();
}

std::uint32_t DibSurface::Pixel(int x, int y) const {
  if (!bits_ || x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
  // Rows are width_ pixels long with no padding, so the index is the stored row, counted from the
  // bottom, times the width, plus x.
  return bits_[static_cast<std::size_t>(height_ - 1 - y) * static_cast<std::size_t>(width_) +
               static_cast<std::size_t>(x)];
}
