/*
 * Tests the layout arithmetic behind the controls without making windows. It covers nine-grid
 * slicing of a picture over a destination, cover cropping of a picture to a window's proportions,
 * and the window skin's rectangles with hit testing. Rectangles are rendered as strings, so one
 * EXPECT_EQ compares a whole layout and a failure shows every cell.
 */
#include "controls/control_geometry.h"

#include <gtest/gtest.h>

#include <string>

#include "controls/press_tracker.h"
#include "controls/window_skin_layout.h"

namespace {

std::string Describe(const ControlRect& r) {
  return std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.width) + "x" +
         std::to_string(r.height);
}

// Lists the first count cells in stored order, each as source>destination followed by "; ".
std::string Describe(const NineGrid& grid) {
  std::string out;
  for (int i = 0; i < grid.count; ++i) {
    const GridCell& c = grid.cells[static_cast<std::size_t>(i)];
    out += Describe(c.source) + ">" + Describe(c.destination) + "; ";
  }
  return out;
}

// The source middle is 104−12 = 92 by 36−12 = 24. The destination middle is 124−12 = 112 by 29−12
// = 17, so the right and bottom corners move to 118 and 23.
TEST(LayOutNineGrid, CornersStayEdgesAndMiddleStretch) {
  // A 104 x 36 button picture over a 124 x 29 button, 6-pixel corners.
  const NineGrid grid = LayOutNineGrid(104, 36, GridMargins{6, 6, 6, 6}, 124, 29);
  EXPECT_EQ(
      "0,0 6x6>0,0 6x6; 6,0 92x6>6,0 112x6; 98,0 6x6>118,0 6x6; "
      "0,6 6x24>0,6 6x17; 6,6 92x24>6,6 112x17; 98,6 6x24>118,6 6x17; "
      "0,30 6x6>0,23 6x6; 6,30 92x6>6,23 112x6; 98,30 6x6>118,23 6x6; ",
      Describe(grid));
}

// In the second case, 4+4 margins exceed a destination 4 wide. The destination sides shrink to 2
// each while the source keeps 4, and the empty middle is dropped. In the third case, 3+3 margins
// exceed a 4-pixel picture and shrink to 2. A zero-width picture gives no cells.
TEST(LayOutNineGrid, OversizedMarginsShrinkAndEmptyCellsGo) {
  const struct {
    const char* name;
    int pw, ph;
    GridMargins margins;
    int w, h;
    const char* cells;
  } cases[] = {
      {"no margins: one stretched cell", 10, 10, {0, 0, 0, 0}, 30, 20, "0,0 10x10>0,0 30x20; "},
      {"margins meet in a small destination", 10, 10, {4, 0, 4, 0}, 4, 10,
       "0,0 4x10>0,0 2x10; 6,0 4x10>2,0 2x10; "},
      {"margins larger than the picture", 4, 4, {3, 0, 3, 0}, 10, 4, "0,0 2x4>0,0 2x4; 2,0 2x4>8,0 2x4; "},
      {"nothing to draw", 0, 10, {1, 1, 1, 1}, 10, 10, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.cells, Describe(LayOutNineGrid(c.pw, c.ph, c.margins, c.w, c.h)));
  }
}

// In the first case the window is wider in proportion, so the full width is kept. The height
// becomes 1280×232/391 = 759 after truncation, and (800−759)/2 = 20 rows are cut from the top.
TEST(CoverSource, CutsTheWiderSideEvenly) {
  const struct {
    int pw, ph, w, h;
    const char* source;
  } cases[] = {
      {1280, 800, 391, 232, "0,20 1280x759"},  // the window is wider than the picture
      {1280, 800, 200, 200, "240,0 800x800"},  // square window: sides cut
      {100, 50, 200, 100, "0,0 100x50"},       // same proportions
      {0, 50, 10, 10, "0,0 0x0"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.source, Describe(CoverSource(c.pw, c.ph, c.w, c.h)));
}

TEST(WindowSkinLayout, ButtonsAtTheTopRightAndTheTitleBarDrags) {
  const WindowSkinLayout layout = LayOutWindowSkin(391, 232);
  EXPECT_EQ("346,0 39x20", Describe(layout.close));
  EXPECT_EQ("318,0 28x20", Describe(layout.minimise));
  EXPECT_EQ("8,6 16x16", Describe(layout.icon));
  EXPECT_EQ("0,0 391x28", Describe(layout.titleBar));
  EXPECT_EQ(312, layout.title.Right());

  // Column 384 is close's last one, and 385 falls back to the title. Row 28 is the first row below
  // the 28-high title bar, so it hits no part.
  const struct {
    int x, y, part;
  } points[] = {{346, 0, kPartClose},   {384, 19, kPartClose}, {385, 0, kPartTitle},  {345, 10, kPartMinimise},
                {318, 19, kPartMinimise}, {317, 5, kPartTitle}, {350, 20, kPartTitle}, {0, 27, kPartTitle},
                {0, 28, kNoPart},        {200, 150, kNoPart}};
  for (const auto& p : points) {
    SCOPED_TRACE(std::to_string(p.x) + "," + std::to_string(p.y));
    EXPECT_EQ(p.part, WindowSkinPartAt(layout, p.x, p.y));
  }
}

}  // namespace
