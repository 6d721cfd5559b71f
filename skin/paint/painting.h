#pragma once
// The module's shared painting routines in one include: the element paint
// bracket, shapes and borders, light/dark tests and text effects.
#include "skin/paint/paint_colour.h"
#include "skin/paint/paint_context.h"
#include "skin/paint/paint_shapes.h"
#include "skin/paint/paint_text.h"
