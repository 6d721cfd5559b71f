#pragma once
// Owners for GDI's handles, one set for the whole program (the skinned
// window module's surfaces, the controls' paint buffers, window snapshots):
// GDI objects deleted with DeleteObject, memory DCs deleted with DeleteDC,
// a window's DC given back with ReleaseDC, and an object kept selected into
// a DC for a scope. Windows only.
#include <windows.h>

#include <memory>
#include <utility>

// GDI objects (bitmaps, regions, fonts, brushes) deleted with DeleteObject,
// and memory device contexts deleted with DeleteDC.
template <typename H>
struct GdiObjectDeleter {
  using pointer = H;
  void operator()(H h) const { DeleteObject(h); }
};
struct MemoryDcDeleter {
  using pointer = HDC;
  void operator()(HDC dc) const { DeleteDC(dc); }
};
using GdiBitmapPtr = std::unique_ptr<void, GdiObjectDeleter<HBITMAP>>;
using GdiRegionPtr = std::unique_ptr<void, GdiObjectDeleter<HRGN>>;
using MemoryDcPtr = std::unique_ptr<void, MemoryDcDeleter>;

// Which of a window's DCs a WindowDC takes: its client area's (GetDC) or
// the whole window's, frame included (GetWindowDC).
enum class DcArea { Client, WholeWindow };

// The device context of a window, given back with ReleaseDC (never
// DeleteDC: the DC belongs to the system's cache).
class WindowDC {
 public:
  WindowDC() = default;
  explicit WindowDC(HWND window, DcArea area = DcArea::Client)
      : window_(window), dc_(area == DcArea::WholeWindow ? GetWindowDC(window) : GetDC(window)) {}
  ~WindowDC() { Release(); }
  WindowDC(const WindowDC&) = delete;
  WindowDC& operator=(const WindowDC&) = delete;
  WindowDC(WindowDC&& other) noexcept
      : window_(std::exchange(other.window_, nullptr)), dc_(std::exchange(other.dc_, nullptr)) {}
  WindowDC& operator=(WindowDC&& other) noexcept {
    if (this != &other) {
      Release();
      window_ = std::exchange(other.window_, nullptr);
      dc_ = std::exchange(other.dc_, nullptr);
    }
    return *this;
  }

  HDC get() const { return dc_; }
  HWND window() const { return window_; }

  // Gives the DC back; ReleaseDC's answer (1 when released), 0 when there
  // was nothing to give back.
  int Release() {
    int released = dc_ ? ReleaseDC(window_, dc_) : 0;
    dc_ = nullptr;
    window_ = nullptr;
    return released;
  }

 private:
  HWND window_ = nullptr;
  HDC dc_ = nullptr;
};

// Keeps an object selected into a DC for a scope, then selects the DC's
// previous object back, so the object can be deleted afterwards.
class GdiSelection {
 public:
  GdiSelection(HDC dc, HGDIOBJ object) : dc_(dc), old_(SelectObject(dc, object)) {}
  ~GdiSelection() {
    if (Ok()) SelectObject(dc_, old_);
  }
  GdiSelection(const GdiSelection&) = delete;
  GdiSelection& operator=(const GdiSelection&) = delete;

  // False when the object could not be selected.
  bool Ok() const { return old_ != nullptr && old_ != HGDI_ERROR; }

 private:
  HDC dc_;
  HGDIOBJ old_;
};
