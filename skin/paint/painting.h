#pragma once
// paint/: how the module draws, and this folder's main header.
//
// - paint_context.h: the bracket every element repaints its backing bitmap
//   in (BeginElementPaint .. EndElementPaint), with the cross-fade snapshot
//   and the fade timer.
// - paint_shapes.h: rounded paths, fills, gradients, the five border styles,
//   lines, pens, brushes and clipping.
// - paint_text.h: text with a glow or halo; paint_colour.h: light or dark
//   colours and backgrounds; colour.h: COLORREF to ARGB.
// - image_loading.h: pictures decoded from bytes in memory, kept with that
//   memory; image_drawing.h: a picture at its own size, as a nine-grid,
//   with faded edges, and its mean colour (the arithmetic in
//   image_placement.h).
// - surface.h, back_buffer.h, surface_window_dc.h: the 32-bit DIB surfaces
//   a host composes in, and its window DC; surface_present.h: pushing a
//   surface to an ordinary or a layered window; blur_behind.h: the desktop
//   window manager's blur.
//
// The routines keep no state: each makes the pens, brushes, paths and
// bitmaps it needs and deletes them before it returns. Surfaces and loaded
// images belong to whoever holds the object (mostly the host).
#include "skin/paint/back_buffer.h"
#include "skin/paint/blur_behind.h"
#include "skin/paint/colour.h"
#include "skin/paint/image_drawing.h"
#include "skin/paint/image_loading.h"
#include "skin/paint/paint_colour.h"
#include "skin/paint/paint_context.h"
#include "skin/paint/paint_shapes.h"
#include "skin/paint/paint_text.h"
#include "skin/paint/surface.h"
#include "skin/paint/surface_present.h"
#include "skin/paint/surface_window_dc.h"
