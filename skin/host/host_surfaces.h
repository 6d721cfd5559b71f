#pragma once
// HostSurfaces: what a host draws on and pushes to the screen. The window's
// own DC, taken at attach for the host's life; the back buffer of the
// window's size, in which everything is composed; the background cache,
// the skin without elements that element repaints restore their background
// from; the fade-in surface, what the window showed before a fade-in; the
// rounded clip of the client area; the window's size. Made by attach,
// remade by a real resize, released by detach.
//
// Presenting: an opaque window gets a rectangle of the back buffer copied
// onto its DC; a layered window gets a whole surface pushed through the
// layered presenter (UpdateLayeredWindow, or a test's stand-in).
#include <windows.h>

#include "runtime/dib_surface.h"
#include "runtime/gdi_owners.h"
#include "runtime/gdiplus_owners.h"
#include "skin/paint/back_buffer.h"
#include "skin/paint/surface_present.h"
#include "skin/platform/rect_f.h"

class HostSurfaces {
 public:
  // Attach: the window's DC, then a back buffer and a background cache of
  // size.
  void Make(HWND window, HostSize size);
  // A WM_SIZE: takes the window's size now; false, changing nothing, when
  // it is the size held.
  bool Follow(HostSize now);
  // A new back buffer and background cache of the size held (after Follow).
  void Remake();
  // The client area's rounded clip, made by the skin painter; null = none.
  void SetClientRegion(RegionPtr region) { clientRegion_ = std::move(region); }
  void ReleaseClientRegion() { clientRegion_.reset(); }
  // Detach: the surfaces, then the window's DC (released, never deleted).
  void Release();

  // The fade-in. SnapshotForFadeIn keeps what a layered window shows now
  // (the back buffer before the new skin is drawn) on the fade-in surface;
  // StartFadeIn sets the level to 0. Each FadeInStep pushes the previous
  // step (a layered window), then blends the finished back buffer once more
  // over the window (51, 102, ..., 255): false while it blends, true on the
  // tick after the last blend, when EndFadeIn releases the fade-in surface.
  void SnapshotForFadeIn();
  void StartFadeIn() { fadeInAlpha_ = 0; }
  bool FadeInStep(HWND window, bool layered);
  void EndFadeIn() { anim_.Release(); }

  // rect of the back buffer copied onto the window's DC (an opaque window).
  void CopyToWindow(const RectF& rect) const;
  // The whole back buffer pushed through the layered presenter.
  void PushLayered(HWND window) const;

  HDC windowDC() const { return windowDC_.get(); }
  HDC bufferDC() const { return buffer_.dc(); }
  HBITMAP bufferDib() const { return buffer_.dib(); }
  GpGraphics* bufferGraphics() const { return buffer_.graphics(); }
  const BackBuffer& buffer() const { return buffer_; }
  HDC cacheDC() const { return cache_.dc(); }
  HBITMAP cacheDib() const { return cache_.dib(); }
  const DibSurface& cache() const { return cache_; }
  HDC animDC() const { return anim_.dc(); }
  HBITMAP animDib() const { return anim_.dib(); }
  const DibSurface& anim() const { return anim_; }
  GpRegion* clientRegion() const { return clientRegion_.get(); }
  HostSize size() const { return size_; }
  int fadeInAlpha() const { return fadeInAlpha_; }

 private:
  // Declared in the order they are made: released in reverse, each graphics
  // before its DC, the surfaces before the window DC.
  WindowDC windowDC_;     // GetDC of the window, for the host's life
  BackBuffer buffer_;     // window size, with its graphics
  DibSurface cache_;      // the skin without elements
  DibSurface anim_;       // the fade-in surface
  RegionPtr clientRegion_;
  HostSize size_;
  int fadeInAlpha_ = 0;   // the fade-in level, 0-255
};

// How a layered window is pushed; PresentLayered unless a test watches the
// pushes. Answers the presenter it replaces.
using LayeredPresenter = BOOL (*)(HWND window, HDC dc, HostSize size);
LayeredPresenter SetLayeredPresenter(LayeredPresenter presenter);
// Pushes any surface of the window's size through the presenter (the back
// buffer, the fade-in surface, the frames of the show and close
// animations).
BOOL PresentLayeredSurface(HWND window, HDC dc, HostSize size);

// left = trunc(x), top = trunc(y), right = trunc(x + width),
// bottom = trunc(y + height), into out and as the answer.
RECT RectFToRect(const RectF& rectF, RECT& out);
