#pragma once
// The GDI+ flat API as this program uses it: plain C functions on opaque
// handles, reachable without a namespace prefix. The C++ wrapper classes of
// <gdiplus.h> are not used anywhere (the skinned window module, the
// controls and their tests all draw through these functions). Windows only.
#include <windows.h>
#include <objidl.h>
#include <gdiplus.h>

using Gdiplus::ARGB;
using Gdiplus::GpStatus;
using Gdiplus::GpBitmap;
using Gdiplus::GpBrush;
using Gdiplus::GpFont;
using Gdiplus::GpFontCollection;
using Gdiplus::GpFontFamily;
using Gdiplus::GpGraphics;
using Gdiplus::GpImage;
using Gdiplus::GpImageAttributes;
using Gdiplus::GpLineGradient;
using Gdiplus::GpPath;
using Gdiplus::GpPen;
using Gdiplus::GpRegion;
using Gdiplus::GpSolidFill;
using Gdiplus::GpStringFormat;
using namespace Gdiplus::DllExports;

// GDI+ reports success as Gdiplus::Ok (0).
inline bool GdipOk(GpStatus status) { return status == Gdiplus::Ok; }
