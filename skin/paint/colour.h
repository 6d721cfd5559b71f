#pragma once
// Colours: the module takes colours in COLORREF order (0x00BBGGRR) and draws
// with GDI+ ARGB values (alpha in the top byte, 255 opaque).
#include <cstdint>

// ARGB of a COLORREF with the given alpha: red and blue change places, the
// colour's top byte is dropped and the low byte of alpha takes its place.
constexpr std::uint32_t ArgbFromColour(std::uint32_t colour, std::uint32_t alpha = 255) {
  const std::uint32_t red = colour & 0xFF;
  const std::uint32_t green = (colour >> 8) & 0xFF;
  const std::uint32_t blue = (colour >> 16) & 0xFF;
  return (alpha & 0xFF) << 24 | red << 16 | green << 8 | blue;
}
