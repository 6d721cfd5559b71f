/*
 * Keeps the host's drawing surfaces in step with its window. Make takes the window DC and calls
 * Remake; Follow only records a new size, leaving the caller to decide when to Remake; Release
 * frees the surfaces and then the DC. The fade-in copies the back buffer onto the fade-in surface,
 * and each tick blends the buffer over it at a rising level. Every layered push goes through one
 * replaceable presenter pointer.
 */
#include "skin/host/host_surfaces.h"

#include <algorithm>
#include <utility>

namespace {

// Five blends from 0: 51, 102, 153, 204, 255. The fifth is opaque, and the sixth call answers
// true.
constexpr int kFadeInStep = 51;

LayeredPresenter layeredPresenter = &PresentLayered;

int Trunc(float value) { return static_cast<int>(value); }

}  // namespace

void HostSurfaces::Make(HWND window, HostSize size) {
  size_ = size;
  windowDC_ = WindowDC(window);
  Remake();
}

bool HostSurfaces::Follow(HostSize now) {
  if (now == size_) return false;
  size_ = now;
  return true;
}

void HostSurfaces::Remake() {
  buffer_.Create(size_.width, size_.height);
  cache_.Create(windowDC_.get(), size_.width, size_.height);
}

void HostSurfaces::Release() {
  buffer_.Free();
  cache_.Release();
  anim_.Release();
  windowDC_.Release();
}

void HostSurfaces::SnapshotForFadeIn() {
  // Pending GDI+ and GDI drawing is flushed first, so that the BitBlt copies what the buffer
  // really holds.
  if (GpGraphics* graphics = buffer_.graphics()) GdipFlush(graphics, Gdiplus::FlushIntentionSync);
  GdiFlush();
  anim_.Create(nullptr, size_.width, size_.height);
  BitBlt(anim_.dc(), 0, 0, size_.width, size_.height, buffer_.dc(), 0, 0, SRCCOPY);
}

bool HostSurfaces::FadeInStep(HWND window, bool layered) {
  const HDC target = layered ? anim_.dc() : windowDC_.get();
  // The previous step, through the presenter every layered push takes.
  if (layered) PresentLayeredSurface(window, anim_.dc(), size_);
  if (fadeInAlpha_ >= 255) return true;
  fadeInAlpha_ = std::min(fadeInAlpha_ + kFadeInStep, 255);
  const BLENDFUNCTION blend{AC_SRC_OVER, 0, static_cast<BYTE>(fadeInAlpha_), 0};
  GdiAlphaBlend(target, 0, 0, size_.width, size_.height, buffer_.dc(), 0, 0, size_.width, size_.height, blend);
  return false;
}

void HostSurfaces::CopyToWindow(const RectF& rect) const {
  BitBlt(windowDC_.get(), Trunc(rect.x), Trunc(rect.y), Trunc(rect.width), Trunc(rect.height), buffer_.dc(),
         Trunc(rect.x), Trunc(rect.y), SRCCOPY);
}

void HostSurfaces::PushLayered(HWND window) const { PresentLayeredSurface(window, buffer_.dc(), size_); }

BOOL PresentLayeredSurface(HWND window, HDC dc, HostSize size) { return layeredPresenter(window, dc, size); }

LayeredPresenter SetLayeredPresenter(LayeredPresenter presenter) {
  // A null presenter restores PresentLayered, so PresentLayeredSurface never calls through a null
  // pointer.
  return std::exchange(layeredPresenter, presenter ? presenter : &PresentLayered);
}

RECT RectFToRect(const RectF& rectF, RECT& out) {
  out.left = Trunc(rectF.x);
  out.top = Trunc(rectF.y);
  out.right = Trunc(rectF.x + rectF.width);
  out.bottom = Trunc(rectF.y + rectF.height);
  return out;
}
