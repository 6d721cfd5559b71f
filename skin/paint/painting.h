#pragma once
// paint/: how the module draws, and this folder's main header.
//
// May include: skin/text/, skin/platform/, runtime/, resources/.
// (The order of all folders is tools/layers.txt.)
//
// - paint_shapes.h: rounded paths, fills, gradients, the five border styles,
//   lines, pens, brushes and clipping.
// - paint_text.h: text with a glow or halo; paint_colour.h: light or dark
//   colours and backgrounds; colour.h: COLORREF to ARGB.
// - image_drawing.h: a picture stretched, at its own size, as a nine-grid,
//   with faded edges, and its mean colour (the arithmetic in
//   image_placement.h); the pictures themselves are decoded by
//   runtime/loaded_image.h.
// - back_buffer.h: the DIB surface with a GDI+ graphics a host composes
//   in, and the host's names for its other surfaces (runtime/dib_surface.h
//   and the window DC of runtime/gdi_owners.h); surface_present.h: pushing
//   a surface to an ordinary or a layered window; blur_behind.h: the
//   desktop window manager's blur; skin_styles.h: the border styles and
//   background modes a host's skin is drawn in.
//
// The routines keep no state: each makes the pens, brushes, paths and
// bitmaps it needs and deletes them before it returns. Surfaces and loaded
// images belong to whoever holds the object (mostly the host).
#include "skin/paint/back_buffer.h"
#include "skin/paint/blur_behind.h"
#include "skin/paint/colour.h"
#include "skin/paint/image_drawing.h"
#include "skin/paint/paint_colour.h"
#include "skin/paint/paint_shapes.h"
#include "skin/paint/paint_text.h"
#include "skin/paint/skin_styles.h"
#include "skin/paint/surface_present.h"
