#pragma once
// Rectangles and the arithmetic the controls lay themselves out with.
// Portable.
#include <array>

struct ControlRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  int Right() const { return x + width; }
  int Bottom() const { return y + height; }
  bool Contains(int px, int py) const { return px >= x && py >= y && px < Right() && py < Bottom(); }
  bool Empty() const { return width <= 0 || height <= 0; }
  bool operator==(const ControlRect& o) const { return x == o.x && y == o.y && width == o.width && height == o.height; }
};

// How far a nine-grid picture's fixed borders reach in from each side.
struct GridMargins {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};

// One cell of a nine-grid: the part of the picture and where it goes.
struct GridCell {
  ControlRect source;
  ControlRect destination;
};

// A picture of pictureWidth x pictureHeight stretched over a destination
// of width x height keeping its margins unscaled: corners copied, edges
// stretched along one axis, the middle along both. Margins larger than the
// destination shrink so that the two sides meet; cells without area are
// left out (count gives how many of cells hold one).
struct NineGrid {
  std::array<GridCell, 9> cells;
  int count = 0;
};
NineGrid LayOutNineGrid(int pictureWidth, int pictureHeight, GridMargins margins, int width, int height);

// The part of a picture that, scaled uniformly, covers a width x height box
// completely (the rest is cut off evenly on both sides).
ControlRect CoverSource(int pictureWidth, int pictureHeight, int width, int height);
