#pragma once
// Owners for GDI+ flat-API handles and for the Windows handles that travel
// with them (global memory, COM interfaces): the one set of names the
// skinned window module, the controls and the tests use. Each pointer type
// deletes its object with the matching call; reset() or leaving scope
// releases it. Take the raw handle with get() to pass it to GDI+, and wrap
// a handle GDI+ wrote into an out-parameter:
//
//   GpFont* raw = nullptr;
//   GdipCreateFont(family, 12, 0, Gdiplus::UnitPixel, &raw);
//   FontPtr font(raw);
//
// GDI's own handles (DCs, bitmaps, regions) have theirs in gdi_owners.h.
// Windows only.
#include <memory>

#include "runtime/gdiplus_flat.h"

struct GdipFontDeleter { void operator()(GpFont* p) const { GdipDeleteFont(p); } };
struct GdipFontFamilyDeleter { void operator()(GpFontFamily* p) const { GdipDeleteFontFamily(p); } };
struct GdipImageDeleter { void operator()(GpImage* p) const { GdipDisposeImage(p); } };
struct GdipStringFormatDeleter { void operator()(GpStringFormat* p) const { GdipDeleteStringFormat(p); } };
struct GdipGraphicsDeleter { void operator()(GpGraphics* p) const { GdipDeleteGraphics(p); } };
struct GdipBrushDeleter { void operator()(GpBrush* p) const { GdipDeleteBrush(p); } };
struct GdipPenDeleter { void operator()(GpPen* p) const { GdipDeletePen(p); } };
struct GdipPathDeleter { void operator()(GpPath* p) const { GdipDeletePath(p); } };
struct GdipRegionDeleter { void operator()(GpRegion* p) const { GdipDeleteRegion(p); } };
struct GdipImageAttributesDeleter {
  void operator()(GpImageAttributes* p) const { GdipDisposeImageAttributes(p); }
};

using FontPtr = std::unique_ptr<GpFont, GdipFontDeleter>;
using FontFamilyPtr = std::unique_ptr<GpFontFamily, GdipFontFamilyDeleter>;
// Images and bitmaps are disposed the same way; a GpBitmap is a GpImage.
using ImagePtr = std::unique_ptr<GpImage, GdipImageDeleter>;
using BitmapPtr = std::unique_ptr<GpBitmap, GdipImageDeleter>;
using StringFormatPtr = std::unique_ptr<GpStringFormat, GdipStringFormatDeleter>;
using GraphicsPtr = std::unique_ptr<GpGraphics, GdipGraphicsDeleter>;
// Solid fills and line gradients are brushes.
using BrushPtr = std::unique_ptr<GpBrush, GdipBrushDeleter>;
using PenPtr = std::unique_ptr<GpPen, GdipPenDeleter>;
using PathPtr = std::unique_ptr<GpPath, GdipPathDeleter>;
using RegionPtr = std::unique_ptr<GpRegion, GdipRegionDeleter>;
using ImageAttributesPtr = std::unique_ptr<GpImageAttributes, GdipImageAttributesDeleter>;

// A GDI+ brush made as a specific kind (solid fill, line gradient) handed to
// a BrushPtr.
template <typename T>
BrushPtr AdoptBrush(T* brush) { return BrushPtr(reinterpret_cast<GpBrush*>(brush)); }

// Global memory (GlobalAlloc). Freed with GlobalFree.
struct GlobalMemoryDeleter {
  using pointer = HGLOBAL;
  void operator()(HGLOBAL h) const { GlobalFree(h); }
};
using GlobalMemoryPtr = std::unique_ptr<void, GlobalMemoryDeleter>;

// COM interfaces (IStream...). Released with Release().
struct ComReleaser {
  void operator()(IUnknown* p) const { p->Release(); }
};
template <typename T>
using ComPtr = std::unique_ptr<T, ComReleaser>;
