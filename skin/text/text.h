#pragma once
// text/: the module's texts as GDI+ draws them, and this folder's main
// header.
//
// May include: skin/platform/, runtime/, resources/.
// (The order of all folders is tools/layers.txt.)
//
// - text_format.h: string formats; each has one owner (a TextFormat that
//   made it owned, or the element that took its handle).
// - text_measure.h: measuring a GBK text, in floats or whole pixels.
// - text_conversion.h: GBK (the ANSI code page) to UTF-16 and back.
// - fonts.h: fonts by family name with their fallback to the default
//   font's family, the system font faces, the default font, font queries.
// - access_key.h: the access key a caption marks with "&".
//
// A font or format made here belongs to the caller (FontPtr,
// StringFormatPtr); nothing here is cached.
#include "skin/text/access_key.h"
#include "skin/text/fonts.h"
#include "skin/text/text_conversion.h"
#include "skin/text/text_format.h"
#include "skin/text/text_measure.h"
