// The test game's own logic: where clicks land, what a press does, board
// files and seeded boards, and pictures the utility's recogniser can tell
// apart from empty cells and from each other.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "runtime/bitmap_image.h"
#include "runtime/compression.h"
#include "tests/game/game_grid.h"
#include "tests/game/game_play.h"
#include "tests/game/tile_art.h"

namespace {

TEST(TestGameClicks, PointsMapToTheNearestClickPointInReach) {
  struct Case {
    int x, y;
    bool onBoard;
    GridPos cell;
  } const cases[] = {
      {29, 197, true, {1, 1}},     // the click point itself
      {14, 180, true, {1, 1}},     // -15, -17: still in reach
      {13, 197, false, {}},        // 16 to the left of column 1
      {29, 179, false, {}},        // 18 above row 1
      {44, 197, true, {1, 1}},     // 15 right of column 1, 16 left of column 2
      {45, 197, true, {2, 1}},
      {29, 214, true, {1, 1}},     // exactly between rows 1 and 2: the upper
      {29, 215, true, {1, 2}},
      {587, 537, true, {19, 11}},
      {602, 554, true, {19, 11}},
      {603, 537, false, {}},
      {587, 555, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y));
    const auto cell = CellAtClientPoint(c.x, c.y);
    ASSERT_EQ(c.onBoard, cell.has_value());
    if (c.onBoard) {
      EXPECT_TRUE(*cell == c.cell) << cell->column << ", " << cell->row;
    }
  }
}

// Client point of a cell's click point.
int X(int column) { return 31 * column - 2; }
int Y(int row) { return 34 * row + 163; }

TEST(TestGamePlay, PressesSelectDeselectAndRemove) {
  // Row 1: 5 5 0 5 6 ...; (1, 2) is 5 too but walled in by row 2's tiles.
  GameGrid grid;
  for (int row = 1; row <= GameGrid::kRows; ++row)
    for (int column = 1; column <= GameGrid::kColumns; ++column) grid.SetKind({column, row}, 100 + column + 19 * row);
  grid.SetKind({1, 1}, 5);
  grid.SetKind({2, 1}, 5);
  grid.SetKind({3, 1}, 0);
  grid.SetKind({4, 1}, 5);
  grid.SetKind({5, 1}, 6);
  grid.SetKind({1, 3}, 5);

  struct Press {
    int x, y;
    bool removes;
    std::optional<GridPos> selectedAfter;
  };
  const std::vector<Press> presses = {
      {X(1), Y(1), false, GridPos{1, 1}},
      {X(5), Y(1), false, GridPos{5, 1}},   // another kind: selects it instead
      {X(5), Y(1), false, std::nullopt},    // the selected cell again: deselects
      {X(1), Y(1), false, GridPos{1, 1}},
      {X(3), Y(1), false, std::nullopt},    // an empty cell deselects
      {X(1), Y(1), false, GridPos{1, 1}},
      {0, 0, false, std::nullopt},          // off the board deselects
      {X(1), Y(1), false, GridPos{1, 1}},
      {X(1), Y(3), false, GridPos{1, 3}},   // same kind, no path: selects it
      {X(2), Y(1), false, GridPos{2, 1}},   // same kind, no path from (1, 3)
      {X(1), Y(1), true, std::nullopt},     // adjacent: removed
      {X(4), Y(1), false, GridPos{4, 1}},
      {X(1), Y(1), false, std::nullopt},    // now empty
  };
  GamePlay play(grid);
  for (std::size_t i = 0; i < presses.size(); ++i) {
    SCOPED_TRACE("press " + std::to_string(i));
    EXPECT_EQ(presses[i].removes, play.Press(presses[i].x, presses[i].y));
    EXPECT_EQ(presses[i].selectedAfter.has_value(), play.Selection().has_value());
    if (presses[i].selectedAfter && play.Selection()) {
      EXPECT_TRUE(*play.Selection() == *presses[i].selectedAfter);
    }
  }
  ASSERT_EQ(1u, play.Removed().size());
  EXPECT_TRUE(play.Removed()[0].first == (GridPos{2, 1}));
  EXPECT_TRUE(play.Removed()[0].second == (GridPos{1, 1}));
  EXPECT_TRUE(play.Grid().Empty({1, 1}));
  EXPECT_TRUE(play.Grid().Empty({2, 1}));
  EXPECT_EQ(grid.TileCount() - 2, play.Grid().TileCount());

  const std::string report = play.ReportText();
  const std::string head = "ready\nremoved 1\n" + GridText(play.Grid());
  EXPECT_EQ(head + "2 1 1 1\n", report);
}

TEST(TestGameBoardFiles, ParseAcceptsExactly209NonNegativeIntegers) {
  GameGrid sample;
  sample.SetKind({1, 1}, 3);
  sample.SetKind({19, 11}, 42);
  const std::string good = GridText(sample);
  const auto parsed = ParseGrid(good);
  ASSERT_TRUE(parsed.has_value());
  EXPECT_TRUE(*parsed == sample);
  EXPECT_EQ(good, GridText(*parsed));

  std::string crlf;
  for (char ch : good) crlf += ch == '\n' ? std::string("\r\n") : std::string(1, ch);
  EXPECT_TRUE(ParseGrid(crlf).has_value());

  const std::string bad[] = {
      good.substr(0, good.size() - 4),  // last value missing
      good + "7\n",                     // one value too many
      "-1" + good.substr(1),            // negative kind
      "x" + good.substr(1),             // not a number
      "",
  };
  for (const std::string& text : bad) EXPECT_FALSE(ParseGrid(text).has_value()) << text;
}

TEST(TestGameBoardFiles, SeededBoardsAreReproducibleAndMadeOfPairs) {
  struct Case {
    std::uint64_t seed;
    int kinds;
    int empty;
    int tiles;
  } const cases[] = {{1, 30, 1, 208}, {2, 30, 0, 208}, {3, 5, 60, 148}, {4, 104, 41, 168}, {5, 1, 209, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seed);
    const auto grid = GenerateGrid(c.seed, c.kinds, c.empty);
    ASSERT_TRUE(grid.has_value());
    EXPECT_TRUE(*grid == *GenerateGrid(c.seed, c.kinds, c.empty));
    if (c.tiles > 0) {
      EXPECT_FALSE(*grid == *GenerateGrid(c.seed + 100, c.kinds, c.empty)) << "another seed, another board";
    }
    EXPECT_EQ(c.tiles, grid->TileCount());
    std::vector<int> count(c.kinds + 1, 0);
    for (int row = 1; row <= GameGrid::kRows; ++row)
      for (int column = 1; column <= GameGrid::kColumns; ++column) {
        const int kind = grid->Kind({column, row});
        ASSERT_GE(kind, 0);
        ASSERT_LE(kind, c.kinds);
        ++count[kind];
      }
    for (int kind = 1; kind <= c.kinds; ++kind) EXPECT_EQ(0, count[kind] % 2) << "kind " << kind;
  }
  EXPECT_FALSE(GenerateGrid(1, 0, 1).has_value());
  EXPECT_FALSE(GenerateGrid(1, 30, 210).has_value());
}

// A picture as the 24-bit BMP bytes the recogniser compares and compresses.
Bytes PictureBmp(const TilePicture& picture) {
  BitmapImage image;
  BitmapCreate(image, kTilePictureWidth, kTilePictureHeight, 24);
  for (int y = 0; y < kTilePictureHeight; ++y)
    for (int x = 0; x < kTilePictureWidth; ++x) {
      const std::uint32_t rgb = picture[y * kTilePictureWidth + x];
      // 0x00RRGGBB to the facility's 0x00BBGGRR.
      BitmapSetPixel(image, x, y, (rgb & 0xFF) << 16 | (rgb & 0xFF00) | (rgb >> 16 & 0xFF));
    }
  return BitmapData(image);
}

TEST(TestGamePictures, EveryKindIsDistinctAndFarFromEmpty) {
  TilePicture background;
  background.fill(kBoardBackground);
  EXPECT_LT(CompressData(PictureBmp(background)).size(), 80u) << "an empty cell must read as empty";

  std::set<Bytes> seen;
  for (int kind = 1; kind <= 255; ++kind) {
    const Bytes bmp = PictureBmp(TileArt(kind));
    ASSERT_EQ(2454u, bmp.size());
    EXPECT_GT(CompressData(bmp).size(), 400u) << "kind " << kind;
    EXPECT_TRUE(seen.insert(bmp).second) << "kind " << kind << " repeats an earlier picture";
  }
}

}  // namespace
