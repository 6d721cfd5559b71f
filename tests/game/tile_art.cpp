#include "tests/game/tile_art.h"

#include <algorithm>
#include <cstdlib>

namespace {

struct Rgb {
  int r, g, b;
};

std::uint32_t Pack(Rgb c) {
  auto clamp = [](int v) { return static_cast<std::uint32_t>(std::clamp(v, 0, 255)); };
  return clamp(c.r) << 16 | clamp(c.g) << 8 | clamp(c.b);
}

// A bright, saturated colour for hue 0 ... 359 at value v (0 ... 255).
Rgb FromHue(int hue, int v) {
  const int sector = hue / 60;
  const int rise = v * (hue % 60) / 60;
  const int fall = v - rise;
  const int low = v / 5;
  switch (sector) {
    case 0: return {v, std::max(rise, low), low};
    case 1: return {std::max(fall, low), v, low};
    case 2: return {low, v, std::max(rise, low)};
    case 3: return {low, std::max(fall, low), v};
    case 4: return {std::max(rise, low), low, v};
    default: return {v, low, std::max(fall, low)};
  }
}

// Per-pixel grain, so no tile picture is uniform or compresses as well as
// an empty cell: a small integer hash of (kind, x, y) in -6 ... 6.
int Grain(int kind, int x, int y, int channel) {
  std::uint32_t h = static_cast<std::uint32_t>(kind) * 0x9E3779B1u ^ static_cast<std::uint32_t>(x) * 0x85EBCA77u ^
                    static_cast<std::uint32_t>(y) * 0xC2B2AE3Du ^ static_cast<std::uint32_t>(channel) * 0x27D4EB2Fu;
  h ^= h >> 15;
  h *= 0x2C1B3C6Du;
  h ^= h >> 12;
  return static_cast<int>(h % 13) - 6;
}

// The shape family of a kind, drawn in the contrast colour.
bool InShape(int shape, int x, int y) {
  const int cx = 2 * x - 25;  // doubled coordinates around the centre
  const int cy = 2 * y - 27;  // a little above centre: the code strip sits below
  switch (shape) {
    case 0: return cx * cx + cy * cy <= 14 * 14;                               // disc
    case 1: return std::abs(cx) + std::abs(cy) <= 15;                         // diamond
    case 2: return std::abs(cx) <= 3 || std::abs(cy) <= 3;                    // plus
    case 3: { const int d = cx * cx + cy * cy; return d <= 16 * 16 && d >= 9 * 9; }  // ring
    case 4: return (y / 3) % 2 == 0 && std::abs(cx) <= 16;                    // bars
    default: return std::abs(std::abs(cx) - std::abs(cy)) <= 3 && std::abs(cx) <= 15;  // cross
  }
}

}  // namespace

TilePicture TileArt(int kind) {
  const Rgb base = FromHue((kind * 47) % 360, 150 + 40 * (kind / 7 % 3));
  const Rgb contrast = (kind / 6) % 2 == 0 ? Rgb{245, 245, 235} : Rgb{25, 20, 30};
  const Rgb edge{10, 10, 10};
  const int shape = kind % 6;

  TilePicture picture{};
  for (int y = 0; y < kTilePictureHeight; ++y) {
    for (int x = 0; x < kTilePictureWidth; ++x) {
      Rgb c = base;
      const bool border = x == 0 || y == 0 || x == kTilePictureWidth - 1 || y == kTilePictureHeight - 1;
      // Eight 2 x 2 squares along the bottom spell the kind in binary, so
      // any two kinds below 256 differ in at least one square.
      const int bit = (x - 4) / 2;
      const bool codeRow = y >= 24 && y <= 25 && x >= 4 && x < 20;
      if (border) {
        c = edge;
      } else if (codeRow) {
        c = (kind >> bit) & 1 ? contrast : edge;
      } else if (y < 23 && InShape(shape, x, y)) {
        c = contrast;
      }
      if (!border) c = {c.r + Grain(kind, x, y, 0), c.g + Grain(kind, x, y, 1), c.b + Grain(kind, x, y, 2)};
      picture[y * kTilePictureWidth + x] = Pack(c);
    }
  }
  return picture;
}
