#pragma once
// What a hosted window's skin is drawn as: its border style (the shape of
// the skin) and the background mode of its image. Portable (no windows.h):
// the skin painter's geometry is computed from these alone.

// Border styles. Every value other than BORDER_SQUARE and BORDER_PLAIN is
// drawn like BORDER_ROUNDED.
constexpr int BORDER_SQUARE = 0;  // as rounded, with every corner size 0
constexpr int BORDER_PLAIN = 1;   // the image alone: no frame, region, rings or blur
constexpr int BORDER_ROUNDED = 7;

// Background modes: where the skin image goes when the border is not
// plain. Any other value draws no image, only the skin colour.
constexpr int BG_NATURAL = 0;  // own size at (5, 5), bottom and right edges faded into the skin colour
constexpr int BG_STRETCH = 1;  // stretched over the content rectangle
constexpr int BG_CENTRE = 2;   // own size, centred, all four edges faded
