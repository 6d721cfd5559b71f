#pragma once
// The back buffer: a DIB surface with a GDI+ graphics on its DC, through
// which everything of a hosted window is composed (smoothing anti-alias,
// text anti-alias grid-fit). The host keeps one of the window's size; the
// show and close animations make a temporary one per animation.
#include <utility>

#include "runtime/dib_surface.h"
#include "runtime/gdiplus_owners.h"

class BackBuffer {
 public:
  BackBuffer() = default;
  ~BackBuffer() { Free(); }
  BackBuffer(const BackBuffer&) = delete;
  BackBuffer& operator=(const BackBuffer&) = delete;
  BackBuffer(BackBuffer&&) noexcept = default;
  BackBuffer& operator=(BackBuffer&& other) noexcept {
    if (this != &other) {
      Free();
      graphics_ = std::move(other.graphics_);
      surface_ = std::move(other.surface_);
    }
    return *this;
  }

  // Deletes the old graphics and surface, then makes a width x height
  // surface compatible with the screen and a graphics on its DC.
  void Create(int width, int height);

  // Deletes the graphics, then releases the surface; no handle is kept.
  void Free();

  HDC dc() const { return surface_.dc(); }
  HBITMAP dib() const { return surface_.dib(); }
  GpGraphics* graphics() const { return graphics_.get(); }
  const DibSurface& surface() const { return surface_; }

 private:
  DibSurface surface_;
  GraphicsPtr graphics_;  // on surface_'s DC: deleted before it
};

// The host's names for the two operations above.
inline void CreateBackBuffer(BackBuffer& buffer, int width, int height) { buffer.Create(width, height); }
inline void FreeBackBuffer(BackBuffer& buffer) { buffer.Free(); }

// The host's names for making and releasing its other surfaces (background
// cache, fade-in surface).
inline void CreateDibSurface(DibSurface& surface, HDC referenceDC, int width, int height) {
  surface.Create(referenceDC, width, height);
}
inline void ReleaseDibSurface(DibSurface& surface) { surface.Release(); }
