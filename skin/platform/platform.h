#pragma once
// platform/: the thin layer over Windows and GDI+ that the rest of the
// skinned window module stands on, and this folder's main header.
//
// May include: runtime/, resources/.
// (The order of all folders is tools/layers.txt.)
//
// The GDI+ flat API, the owners of GDI and GDI+ handles, GDI+'s start-up
// and decoded pictures are the whole program's and come from runtime/
// (gdiplus_flat.h, gdiplus_owners.h, gdi_owners.h, gdiplus_startup.h,
// loaded_image.h, dib_surface.h).
//
// - rect_f.h: the float rectangle every drawing call takes.
// - window_helpers.h: the work area, the module's windows and their class
//   name, the host of a window ("Ex_Wnd_Control"), topmost placement;
//   window_styles.h: reading and changing bits of a window's styles.
// - executable_memory.h: read-write-execute blocks for window-procedure
//   thunks.
// - module_values.h: the values the module's start-up makes once and every
//   part reads (Windows version, DefaultFont, DefaultCursor, CaptionSprite,
//   ClassIcon), read-only after their one publication.
// - skin_pictures.h: the pictures compiled into the program's resources.
//
// Besides the module's values, published once at start-up and kept for
// the process's life, nothing here keeps state or owns anything beyond the
// object a caller holds.
#include "skin/platform/executable_memory.h"
#include "skin/platform/module_values.h"
#include "skin/platform/rect_f.h"
#include "skin/platform/skin_pictures.h"
#include "skin/platform/window_helpers.h"
#include "skin/platform/window_styles.h"
