#pragma once
// The module's shared painting routines in one include: the element paint
// bracket, shapes and borders, light/dark tests and text effects.
#include "skin/paint_colour.h"
#include "skin/paint_context.h"
#include "skin/paint_shapes.h"
#include "skin/paint_text.h"
