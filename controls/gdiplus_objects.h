#pragma once
// The GDI+ flat API as the controls use it, and owners for its objects:
// each pointer type releases its object with the matching GDI+ call.
#include <windows.h>
#include <objidl.h>
#include <gdiplus.h>

#include <memory>

using namespace Gdiplus::DllExports;
using Gdiplus::ARGB;
using Gdiplus::GpBitmap;
using Gdiplus::GpBrush;
using Gdiplus::GpFont;
using Gdiplus::GpFontFamily;
using Gdiplus::GpGraphics;
using Gdiplus::GpImage;
using Gdiplus::GpImageAttributes;
using Gdiplus::GpPath;
using Gdiplus::GpPen;
using Gdiplus::GpStringFormat;

namespace gdiplus_owner {
struct Image { void operator()(GpImage* p) const { GdipDisposeImage(p); } };
struct Graphics { void operator()(GpGraphics* p) const { GdipDeleteGraphics(p); } };
struct Brush { void operator()(GpBrush* p) const { GdipDeleteBrush(p); } };
struct Pen { void operator()(GpPen* p) const { GdipDeletePen(p); } };
struct Path { void operator()(GpPath* p) const { GdipDeletePath(p); } };
struct Font { void operator()(GpFont* p) const { GdipDeleteFont(p); } };
struct Family { void operator()(GpFontFamily* p) const { GdipDeleteFontFamily(p); } };
struct Format { void operator()(GpStringFormat* p) const { GdipDeleteStringFormat(p); } };
struct Attributes { void operator()(GpImageAttributes* p) const { GdipDisposeImageAttributes(p); } };
}  // namespace gdiplus_owner

using GpImageOwner = std::unique_ptr<GpImage, gdiplus_owner::Image>;
using GpBitmapOwner = std::unique_ptr<GpBitmap, gdiplus_owner::Image>;
using GpGraphicsOwner = std::unique_ptr<GpGraphics, gdiplus_owner::Graphics>;
using GpBrushOwner = std::unique_ptr<GpBrush, gdiplus_owner::Brush>;
using GpPenOwner = std::unique_ptr<GpPen, gdiplus_owner::Pen>;
using GpPathOwner = std::unique_ptr<GpPath, gdiplus_owner::Path>;
using GpFontOwner = std::unique_ptr<GpFont, gdiplus_owner::Font>;
using GpFamilyOwner = std::unique_ptr<GpFontFamily, gdiplus_owner::Family>;
using GpFormatOwner = std::unique_ptr<GpStringFormat, gdiplus_owner::Format>;
using GpAttributesOwner = std::unique_ptr<GpImageAttributes, gdiplus_owner::Attributes>;

// A premultiplied 32-bit bitmap of width x height (null when GDI+ cannot
// make one) and a graphics drawing on it.
GpBitmapOwner NewCanvasBitmap(int width, int height);
GpGraphicsOwner GraphicsOn(GpBitmap* bitmap);
// A graphics drawing on a device context, set up as every control draws:
// anti-aliased shapes and text, high-quality scaling.
GpGraphicsOwner GraphicsOn(HDC dc);
void UseControlQuality(GpGraphics* graphics);

GpBrushOwner SolidBrush(ARGB colour);
GpPenOwner SolidPen(ARGB colour, float width);
// A rectangle with corners rounded by radius (a plain rectangle for 0).
GpPathOwner RoundedRectangle(float x, float y, float width, float height, float radius);
