#pragma once
// The test game's pictures: one 26 x 30 picture per tile kind, distinct for
// every kind and never uniform (the recogniser takes a cell that compresses
// very well for an empty one), and one uniform background colour for empty
// cells and everything around the board. Colours are 0x00RRGGBB, the
// layout of a 32-bit DIB pixel. Portable.
#include <array>
#include <cstdint>

constexpr int kTilePictureWidth = 26;
constexpr int kTilePictureHeight = 30;
constexpr std::uint32_t kBoardBackground = 0x001E4664;

using TilePicture = std::array<std::uint32_t, kTilePictureWidth * kTilePictureHeight>;  // rows top-down

// The picture of tile kind `kind` (>= 1).
TilePicture TileArt(int kind);
