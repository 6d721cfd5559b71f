/*
 * Lays out a nine-grid by fitting the margins first to the picture and then to the destination,
 * and picks the centred crop of a picture that fills a box at uniform scale.
 */
#include "controls/control_geometry.h"

#include <algorithm>

namespace {

// Shrinks two margins that do not fit into size, keeping their proportion.
void FitMargins(int& first, int& second, int size) {
  // Margins that fit are kept; otherwise first gets its proportional share of size and second the
  // rest: margins 6 and 4 in size 5 give 3 and 2.
  if (first + second <= size) return;
  const int total = first + second;
  first = total == 0 ? 0 : first * size / total;
  second = size - first;
}

}  // namespace

NineGrid LayOutNineGrid(int pictureWidth, int pictureHeight, GridMargins margins, int width, int height) {
  NineGrid grid;
  if (pictureWidth <= 0 || pictureHeight <= 0 || width <= 0 || height <= 0) return grid;
  GridMargins source = margins;
  FitMargins(source.left, source.right, pictureWidth);
  FitMargins(source.top, source.bottom, pictureHeight);
  // The target starts from the fitted source margins, so corners stay unscaled unless the
  // destination is too small as well.
  GridMargins target = source;
  FitMargins(target.left, target.right, width);
  FitMargins(target.top, target.bottom, height);

  const int sx[4] = {0, source.left, pictureWidth - source.right, pictureWidth};
  const int sy[4] = {0, source.top, pictureHeight - source.bottom, pictureHeight};
  const int dx[4] = {0, target.left, width - target.right, width};
  const int dy[4] = {0, target.top, height - target.bottom, height};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const ControlRect from{sx[column], sy[row], sx[column + 1] - sx[column], sy[row + 1] - sy[row]};
      const ControlRect to{dx[column], dy[row], dx[column + 1] - dx[column], dy[row + 1] - dy[row]};
      // A margin of 0, or margins that meet, give zero-width columns or rows; their cells are
      // skipped, so count can be below nine.
      if (from.Empty() || to.Empty()) continue;
      grid.cells[static_cast<std::size_t>(grid.count++)] = GridCell{from, to};
    }
  }
  return grid;
}

ControlRect CoverSource(int pictureWidth, int pictureHeight, int width, int height) {
  if (pictureWidth <= 0 || pictureHeight <= 0 || width <= 0 || height <= 0) return ControlRect{};
  // Compare pictureWidth / pictureHeight with width / height without
  // rounding: the wider one is cut at the sides.
  const long long pictureAspect = static_cast<long long>(pictureWidth) * height;
  const long long boxAspect = static_cast<long long>(width) * pictureHeight;
  if (pictureAspect > boxAspect) {
    // A wider picture keeps its full height and uses a height-scaled width: 200x100 in a 100x100
    // box uses 100 columns starting at 50.
    const int used = static_cast<int>(static_cast<long long>(pictureHeight) * width / height);
    return ControlRect{(pictureWidth - used) / 2, 0, used, pictureHeight};
  }
  const int used = static_cast<int>(static_cast<long long>(pictureWidth) * height / width);
  return ControlRect{0, (pictureHeight - used) / 2, pictureWidth, used};
}
