#pragma once
// platform/: the thin layer over Windows and GDI+ that the rest of the
// skinned window module stands on, and this folder's main header.
//
// - gdiplus_flat.h: the GDI+ flat API without namespaces;
//   gdiplus_handles.h: owners for its handles and for the Windows handles
//   that travel with them (global memory, COM, GDI objects, memory DCs).
// - rect_f.h: the float rectangle every drawing call takes.
// - window_helpers.h: the work area, the module's windows, the host of a
//   window ("Ex_Wnd_Control"), topmost placement.
// - executable_memory.h: read-write-execute blocks for window-procedure
//   thunks.
//
// Nothing here keeps state or owns anything beyond the object a caller
// holds: every owner type releases its handle when it goes.
#include "skin/platform/executable_memory.h"
#include "skin/platform/gdiplus_flat.h"
#include "skin/platform/gdiplus_handles.h"
#include "skin/platform/rect_f.h"
#include "skin/platform/window_helpers.h"
