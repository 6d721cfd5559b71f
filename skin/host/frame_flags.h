#pragma once
// What a hosted window's skin and caption are made of: the frame flags
// (which caption parts it has; the caption-button kinds use the same
// values), the border styles its skin is drawn in and the background modes
// of its image. Portable (no windows.h): the painter's and the caption's
// geometry is computed from these alone.
#include <cstdint>

// Frame flags (`frameFlags`).
constexpr std::uint32_t FRAME_ICON = 1;         // the skin painter draws the small icon
constexpr std::uint32_t FRAME_TITLE = 2;        // the host has a title label
constexpr std::uint32_t FRAME_CLOSE = 4;        // close button
constexpr std::uint32_t FRAME_MAXIMIZE = 8;     // maximise/restore button; maximise by double click
constexpr std::uint32_t FRAME_MINIMIZE = 16;    // minimise button
constexpr std::uint32_t FRAME_CUSTOM1 = 32;     // custom caption buttons
constexpr std::uint32_t FRAME_CUSTOM2 = 64;
constexpr std::uint32_t FRAME_CUSTOM3 = 128;
constexpr std::uint32_t FRAME_CUSTOM4 = 256;
constexpr std::uint32_t FRAME_FROM_STYLES = 1024;  // attach: icon, title, close, and the boxes the styles have

// Border styles (`borderStyle`): the shape of the skin. Every value other
// than BORDER_SQUARE and BORDER_PLAIN is drawn like BORDER_ROUNDED.
constexpr int BORDER_SQUARE = 0;  // as rounded, with every corner size 0
constexpr int BORDER_PLAIN = 1;   // the image alone: no frame, region, rings or blur
constexpr int BORDER_ROUNDED = 7;

// Background modes (`backgroundMode`): where the skin image goes when the
// border is not plain. Any other value draws no image, only the skin colour.
constexpr int BG_NATURAL = 0;  // own size at (5, 5), bottom and right edges faded into the skin colour
constexpr int BG_STRETCH = 1;  // stretched over the content rectangle
constexpr int BG_CENTRE = 2;   // own size, centred, all four edges faded
