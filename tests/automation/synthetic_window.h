#pragma once
// A painted stand-in for a game window's snapshot: a 24-bit image of a
// uniform background on which cells are painted at the capture geometry.
#include <cstdint>

#include "automation/tile_recognition.h"
#include "runtime/bitmap_image.h"
#include "runtime/bytes.h"

// Big enough for every cell: the last one's last pixel is (597, 564).
constexpr int kFullWidth = 620;
constexpr int kFullHeight = 580;

// The picture of tile kind k >= 1: a pattern in colours of its own, far
// from uniform, so it never compresses like an empty cell.
inline std::uint32_t TilePixel(int kind, int x, int y) {
  const std::uint32_t red = static_cast<std::uint32_t>(x * 9 + kind * 41) & 0xFF;
  const std::uint32_t green = static_cast<std::uint32_t>(y * 7 + kind * 73) & 0xFF;
  const std::uint32_t blue = static_cast<std::uint32_t>((x ^ y) * 5 + kind * 29) & 0xFF;
  return blue << 16 | green << 8 | red;
}

inline int CellLeft(int column) { return kCellPitchX * (column - 1) + kFirstCellX; }
inline int CellTop(int row) { return kCellPitchY * (row - 1) + kFirstCellY; }

class SyntheticWindow {
 public:
  SyntheticWindow(std::uint32_t background, int width = kFullWidth, int height = kFullHeight)
      : image_(BitmapConstruct()) {
    BitmapCreate(image_, width, height, 24);
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) BitmapSetPixel(image_, x, y, background);
  }

  SyntheticWindow& Tile(int column, int row, int kind) {
    for (int y = 0; y < kTileHeight; ++y)
      for (int x = 0; x < kTileWidth; ++x) CellPixel(column, row, x, y, TilePixel(kind, x, y));
    return *this;
  }

  SyntheticWindow& Uniform(int column, int row, std::uint32_t colour) {
    for (int y = 0; y < kTileHeight; ++y)
      for (int x = 0; x < kTileWidth; ++x) CellPixel(column, row, x, y, colour);
    return *this;
  }

  SyntheticWindow& CellPixel(int column, int row, int x, int y, std::uint32_t colour) {
    return Pixel(CellLeft(column) + x, CellTop(row) + y, colour);
  }

  // A pixel at a window position, x and y from the top-left corner.
  SyntheticWindow& Pixel(int x, int y, std::uint32_t colour) {
    BitmapSetPixel(image_, x, y, colour);
    return *this;
  }

  Bytes Snapshot() const { return BitmapData(image_); }

 private:
  BitmapImage image_;
};
