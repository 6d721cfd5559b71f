#pragma once
// platform/: the thin layer over Windows and GDI+ that the rest of the
// skinned window module stands on, and this folder's main header.
//
// The GDI+ flat API, the owners of GDI and GDI+ handles, GDI+'s start-up
// and decoded pictures are the whole program's and come from runtime/
// (gdiplus_flat.h, gdiplus_owners.h, gdi_owners.h, gdiplus_startup.h,
// loaded_image.h, dib_surface.h).
//
// - rect_f.h: the float rectangle every drawing call takes.
// - window_helpers.h: the work area, the module's windows, the host of a
//   window ("Ex_Wnd_Control"), topmost placement.
// - executable_memory.h: read-write-execute blocks for window-procedure
//   thunks.
//
// Nothing here keeps state or owns anything beyond the object a caller
// holds: every owner type releases its handle when it goes.
#include "skin/platform/executable_memory.h"
#include "skin/platform/rect_f.h"
#include "skin/platform/window_helpers.h"
