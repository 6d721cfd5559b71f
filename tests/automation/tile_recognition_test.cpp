#include "automation/tile_recognition.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "automation/board.h"
#include "runtime/bitmap_image.h"
#include "synthetic_window.h"

namespace {

constexpr std::uint32_t kBackground = 0x00336699;
constexpr std::uint32_t kOtherUniform = 0x00996633;

void Recognise(BoardAutomation& automation, const Bytes& snapshot) {
  if (!BitmapLoad(automation.ScreenBitmap, snapshot)) BitmapDestroy(automation.ScreenBitmap);
  automation.TileTypeCount = 0;
  RecogniseBoard(automation);
}

std::uint32_t Read32(const Bytes& b, std::size_t at) {
  return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}

// Colour 0x00BBGGRR of tile pixel (x, y), y from the top, in a 24-bit tile
// image: rows are stored bottom-up, 80 bytes each, after 54 header bytes.
std::uint32_t TileImagePixel(const Bytes& image, int x, int y) {
  const std::size_t at = 54 + static_cast<std::size_t>(kTileHeight - 1 - y) * 80 + 3 * x;
  return static_cast<std::uint32_t>(image[at]) << 16 | image[at + 1] << 8 | image[at + 2];
}

// An earlier capture of a full board of tiles, with one empty cell when the
// reference is to be set; gives the reference it leaves.
Bytes CaptureFullBoard(BoardAutomation& automation, bool withEmptyCell) {
  SyntheticWindow earlier(kBackground);
  for (int row = 1; row <= BoardModel::kRows; ++row)
    for (int column = 1; column <= BoardModel::kColumns; ++column) earlier.Tile(column, row, column + row);
  if (withEmptyCell) earlier.Uniform(19, 11, kBackground);
  Recognise(automation, earlier.Snapshot());
  return automation.EmptyTileImage;
}

// What a capture that saw no board leaves: every cell empty without an
// image, no tile type, the reference as it was.
void ExpectNoBoard(const BoardAutomation& automation, const Bytes& reference) {
  EXPECT_EQ(0, automation.TileTypeCount);
  EXPECT_TRUE(BytesEqual(reference, automation.EmptyTileImage)) << "the reference is left as it was";
  for (int k = 1; k <= BoardModel::kCells; ++k) {
    EXPECT_EQ(0, automation.Board.Cell(k).typeId) << "cell " << k;
    EXPECT_TRUE(automation.Board.Cell(k).tileImage.empty()) << "cell " << k;
  }
}

struct PaintedCell {
  int column;
  int row;
  int kind;
  bool oddPixel;  // one pixel of the picture changed
  int expectedId;
};

TEST(RecogniseBoard, TypeIdsFollowByteEqualityInRowMajorOrder) {
  struct Case {
    const char* name;
    std::vector<PaintedCell> cells;  // every other cell shows the background
    int expectedTypeCount;
  };
  const Case cases[] = {
      {"cell 1 empty: the first tile still gets id 1",
       {{2, 1, 5, false, 1}, {3, 1, 3, false, 2}, {4, 1, 5, false, 1}, {19, 1, 9, false, 3},
        {1, 2, 3, false, 2}, {5, 11, 9, false, 3}, {19, 11, 4, false, 4}},
       4},
      {"cell 1 a tile: its kind is id 1 wherever it recurs",
       {{1, 1, 7, false, 1}, {2, 1, 2, false, 2}, {19, 11, 7, false, 1}, {1, 11, 2, false, 2}},
       2},
      {"one differing pixel separates, the same difference unites",
       {{1, 1, 1, false, 1}, {2, 1, 1, true, 2}, {3, 1, 1, true, 2}, {4, 1, 1, false, 1},
        {1, 2, 2, true, 3}},
       3},
      {"every kind its own id",
       {{1, 1, 1, false, 1}, {2, 1, 2, false, 2}, {3, 1, 3, false, 3}, {1, 2, 4, false, 4},
        {19, 10, 5, false, 5}, {18, 11, 6, false, 6}},
       6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SyntheticWindow window(kBackground);
    for (const PaintedCell& cell : c.cells) {
      window.Tile(cell.column, cell.row, cell.kind);
      if (cell.oddPixel) window.CellPixel(cell.column, cell.row, 13, 17, 0x00FFFFFF);
    }
    auto automation = std::make_unique<BoardAutomation>();
    Recognise(*automation, window.Snapshot());

    std::vector<int> expected(BoardModel::kCells + 1, 0);
    for (const PaintedCell& cell : c.cells) {
      expected[BoardModel::CellNumber(cell.column, cell.row)] = cell.expectedId;
    }
    for (int k = 1; k <= BoardModel::kCells; ++k) {
      EXPECT_EQ(expected[k], automation->Board.Cell(k).typeId) << "cell " << k;
    }
    EXPECT_EQ(c.expectedTypeCount, automation->TileTypeCount);
  }
}

TEST(TileImage, IsA24BitBmpOfTheCellWithZeroPadding) {
  SyntheticWindow window(kBackground);
  window.Tile(7, 4, 3);
  auto automation = std::make_unique<BoardAutomation>();
  ASSERT_TRUE(BitmapLoad(automation->ScreenBitmap, window.Snapshot()));

  const Bytes image = TileImage(*automation, 7, 4);
  ASSERT_EQ(2454u, image.size());
  EXPECT_EQ('B', image[0]);
  EXPECT_EQ('M', image[1]);
  EXPECT_EQ(2454u, Read32(image, 2));
  EXPECT_EQ(0u, Read32(image, 6));
  EXPECT_EQ(54u, Read32(image, 10));
  EXPECT_EQ(40u, Read32(image, 14));
  EXPECT_EQ(26u, Read32(image, 18));
  EXPECT_EQ(30u, Read32(image, 22));
  EXPECT_EQ(1u, image[26] | image[27] << 8);
  EXPECT_EQ(24u, image[28] | image[29] << 8);
  for (std::size_t at = 30; at < 54; ++at) EXPECT_EQ(0, image[at]) << "info header byte " << at;
  for (int row = 0; row < kTileHeight; ++row) {
    const std::size_t padding = 54 + static_cast<std::size_t>(row) * 80 + 78;
    EXPECT_EQ(0, image[padding]) << "row " << row;
    EXPECT_EQ(0, image[padding + 1]) << "row " << row;
  }
  EXPECT_EQ(0, image[132]) << "bottom row padding";
  EXPECT_EQ(0, image[133]) << "bottom row padding";
  for (int y = 0; y < kTileHeight; ++y)
    for (int x = 0; x < kTileWidth; ++x)
      ASSERT_EQ(TilePixel(3, x, y), TileImagePixel(image, x, y)) << "pixel " << x << "," << y;
}

TEST(TileImage, LeavesTheReferenceAlone) {
  SyntheticWindow window(kBackground);
  window.Tile(1, 1, 1);
  auto automation = std::make_unique<BoardAutomation>();
  automation->EmptyTileImage = Bytes(2454, 7);
  ASSERT_TRUE(BitmapLoad(automation->ScreenBitmap, window.Snapshot()));

  const Bytes background = TileImage(*automation, 2, 1);
  EXPECT_EQ(2454u, background.size());
  EXPECT_TRUE(BytesEqual(Bytes(2454, 7), automation->EmptyTileImage)) << "a cut alone chooses nothing";
}

TEST(RecogniseBoard, TheFirstCellBelowTheLimitInRowMajorOrderIsTheReference) {
  struct Case {
    const char* name;
    SyntheticWindow window;
    int column;  // the cell the reference is taken from
    int row;
  };
  Case cases[] = {
      {"a picture first, then the background", SyntheticWindow(kBackground), 2, 1},
      {"another uniform colour before the background", SyntheticWindow(kBackground), 2, 1},
      {"the first uniform cell late in the board", SyntheticWindow(kBackground), 19, 11},
  };
  cases[0].window.Tile(1, 1, 1);
  cases[1].window.Tile(1, 1, 1).Uniform(2, 1, kOtherUniform);
  for (int k = 1; k < BoardModel::kCells; ++k)
    cases[2].window.Tile((k - 1) % BoardModel::kColumns + 1, (k - 1) / BoardModel::kColumns + 1, k % 50 + 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto automation = std::make_unique<BoardAutomation>();
    Recognise(*automation, c.window.Snapshot());
    EXPECT_TRUE(BytesEqual(automation->Board.At(c.column, c.row).tileImage, automation->EmptyTileImage));
    EXPECT_EQ(0, automation->Board.At(c.column, c.row).typeId);
  }
}

TEST(RecogniseBoard, EachCaptureChoosesItsOwnReference) {
  auto automation = std::make_unique<BoardAutomation>();
  Recognise(*automation, SyntheticWindow(kBackground).Tile(1, 1, 1).Snapshot());
  const Bytes first = automation->EmptyTileImage;
  ASSERT_FALSE(first.empty());
  EXPECT_TRUE(BytesEqual(first, automation->Board.At(2, 1).tileImage));

  // Later the board shows another uniform colour, and the first colour in
  // two cells only: the new colour is empty, the old one a tile.
  Recognise(*automation,
            SyntheticWindow(kOtherUniform).Tile(1, 1, 1).Uniform(5, 5, kBackground).Uniform(6, 5, kBackground).Snapshot());
  EXPECT_TRUE(BytesEqual(automation->Board.At(2, 1).tileImage, automation->EmptyTileImage));
  EXPECT_FALSE(BytesEqual(first, automation->EmptyTileImage));
  EXPECT_EQ(1, automation->Board.At(1, 1).typeId);
  EXPECT_EQ(0, automation->Board.At(2, 1).typeId);
  EXPECT_EQ(0, automation->Board.At(19, 11).typeId);
  EXPECT_EQ(2, automation->Board.At(5, 5).typeId);
  EXPECT_EQ(2, automation->Board.At(6, 5).typeId);
  EXPECT_EQ(2, automation->TileTypeCount);
}

TEST(RecogniseBoard, ACaptureWithoutACellBelowTheLimitKeepsTheLastReference) {
  auto automation = std::make_unique<BoardAutomation>();
  const Bytes reference = CaptureFullBoard(*automation, true);
  ASSERT_FALSE(reference.empty());

  CaptureFullBoard(*automation, false);  // every cell a picture
  EXPECT_TRUE(BytesEqual(reference, automation->EmptyTileImage));
  for (int k = 1; k <= BoardModel::kCells; ++k) EXPECT_NE(0, automation->Board.Cell(k).typeId) << "cell " << k;
}

// Something over the top rows of the board's first row at one capture (the
// utility's own main window, whose bottom edge reaches into the game's
// board): the cells there show two colours, and the first of them, which
// compresses like an empty cell, is taken as empty at that capture. The
// next capture, with the board in full view, is read as if it were the
// first.
TEST(RecogniseBoard, ASpoiledCaptureFollowedByACleanOneRecognisesTheCleanBoardExactly) {
  constexpr std::uint32_t kWindowEdge = 0x00D8A040;
  SyntheticWindow clean(kBackground);
  // A sparse board: tiles of four kinds, empty cells among them, cell 1 empty.
  const PaintedCell tiles[] = {{2, 1, 5, false, 1}, {4, 1, 6, false, 2}, {7, 2, 5, false, 1},
                               {1, 3, 7, false, 3}, {9, 6, 6, false, 2}, {12, 9, 8, false, 4},
                               {18, 11, 7, false, 3}, {19, 11, 8, false, 4}};
  for (const PaintedCell& tile : tiles) clean.Tile(tile.column, tile.row, tile.kind);

  SyntheticWindow spoiled = clean;
  for (int y = 0; y < kFirstCellY + 9; ++y)
    for (int x = 0; x < kFullWidth; ++x) spoiled.Pixel(x, y, kWindowEdge);

  auto automation = std::make_unique<BoardAutomation>();
  Recognise(*automation, spoiled.Snapshot());
  ASSERT_TRUE(BytesEqual(automation->Board.At(1, 1).tileImage, automation->EmptyTileImage))
      << "the two-tone cell (1, 1) is this capture's reference";
  ASSERT_NE(0, automation->Board.At(1, 2).typeId) << "and the real empty cells are read as tiles";

  Recognise(*automation, clean.Snapshot());
  auto fresh = std::make_unique<BoardAutomation>();
  Recognise(*fresh, clean.Snapshot());
  EXPECT_TRUE(BytesEqual(fresh->EmptyTileImage, automation->EmptyTileImage));
  EXPECT_EQ(4, automation->TileTypeCount);
  std::vector<int> expected(BoardModel::kCells + 1, 0);
  for (const PaintedCell& tile : tiles) expected[BoardModel::CellNumber(tile.column, tile.row)] = tile.expectedId;
  for (int k = 1; k <= BoardModel::kCells; ++k) {
    EXPECT_EQ(expected[k], automation->Board.Cell(k).typeId) << "cell " << k;
    EXPECT_EQ(fresh->Board.Cell(k).typeId, automation->Board.Cell(k).typeId) << "cell " << k;
  }
}

// A uniform cover that is not the board's background (a dialog over the
// board) at one capture makes its colour the empty cells of that capture
// only.
TEST(RecogniseBoard, UniformCoverSpoilsOnlyItsOwnCapture) {
  constexpr std::uint32_t kDialogGrey = 0x00C0C0C0;
  auto automation = std::make_unique<BoardAutomation>();
  Recognise(*automation, SyntheticWindow(kBackground).Uniform(1, 1, kDialogGrey).Tile(2, 1, 4).Snapshot());
  EXPECT_EQ(0, automation->Board.At(1, 1).typeId);
  EXPECT_EQ(1, automation->Board.At(2, 1).typeId);
  EXPECT_EQ(2, automation->Board.At(3, 1).typeId);
  EXPECT_EQ(2, automation->Board.At(19, 11).typeId);

  Recognise(*automation, SyntheticWindow(kBackground).Tile(2, 1, 4).Snapshot());
  EXPECT_EQ(0, automation->Board.At(1, 1).typeId);
  EXPECT_EQ(1, automation->Board.At(2, 1).typeId);
  EXPECT_EQ(0, automation->Board.At(19, 11).typeId);
  EXPECT_EQ(1, automation->TileTypeCount);
}

TEST(RecogniseBoard, MissingSnapshotLeavesEveryCellEmpty) {
  struct Case {
    const char* name;
    bool referenceSetEarlier;
    Bytes snapshot;
  };
  const Case cases[] = {
      {"no window, no reference yet", false, {}},
      {"no window after an earlier capture", true, {}},
      {"unreadable snapshot after an earlier capture", true, Bytes(600, 0x42)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto automation = std::make_unique<BoardAutomation>();
    const Bytes reference = CaptureFullBoard(*automation, c.referenceSetEarlier);
    ASSERT_EQ(c.referenceSetEarlier, !reference.empty());
    ASSERT_NE(0, automation->Board.At(1, 1).typeId);

    Recognise(*automation, c.snapshot);
    EXPECT_EQ(-1, BitmapDepth(automation->ScreenBitmap));
    ExpectNoBoard(*automation, reference);
  }
}

// A snapshot that does not hold the whole board (a minimised window, one
// shrunk by the user) shows no board: every cell is empty, as without a
// snapshot. Cut from it, the cells outside would read black, all of one kind,
// and the run would click at cells the game does not show.
TEST(RecogniseBoard, SnapshotWithoutTheWholeBoardLeavesEveryCellEmpty) {
  struct Case {
    const char* name;
    int width;
    int height;
    bool referenceSetEarlier;
  };
  const Case cases[] = {
      {"minimised window, no reference yet", 160, 28, false},
      {"minimised window after an earlier capture", 160, 28, true},
      {"most of the board", 300, 300, true},
      {"one pixel column short", 597, 565, true},
      {"one pixel row short", 598, 564, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto automation = std::make_unique<BoardAutomation>();
    const Bytes reference = CaptureFullBoard(*automation, c.referenceSetEarlier);
    ASSERT_EQ(c.referenceSetEarlier, !reference.empty());

    // The part it shows: tiles, and a cell of a uniform colour that would
    // make a reference.
    Recognise(*automation, SyntheticWindow(kOtherUniform, c.width, c.height).Tile(1, 1, 2).Snapshot());
    EXPECT_EQ(c.width, automation->ScreenBitmap.Width()) << "the snapshot is kept";
    ExpectNoBoard(*automation, reference);
  }
}

TEST(RecogniseBoard, SnapshotOfExactlyTheBoardAreaIsRecognised) {
  auto automation = std::make_unique<BoardAutomation>();
  Recognise(*automation, SyntheticWindow(kBackground, 598, 565).Tile(1, 1, 3).Tile(19, 11, 3).Snapshot());
  EXPECT_EQ(1, automation->Board.At(1, 1).typeId);
  EXPECT_EQ(1, automation->Board.At(19, 11).typeId);
  EXPECT_EQ(0, automation->Board.At(18, 11).typeId);
  EXPECT_EQ(1, automation->TileTypeCount);
}

// The capture geometry pinned to window pixels: marks drawn at fixed points
// of the snapshot must land on fixed pixels of fixed cells, so a board origin,
// pitch or cell size that moves by a pixel fails here.
TEST(TileImage, CutsEachCellFromItsWindowPixels) {
  struct Mark {
    int windowX;
    int windowY;
    int column;
    int row;
    int tileX;
    int tileY;
  };
  const Mark marks[] = {
      {14, 185, 1, 1, 0, 0},       // the first cell's first pixel
      {39, 214, 1, 1, 25, 29},     // its last pixel
      {45, 220, 2, 2, 0, 0},       // one pitch (31, 35) further
      {572, 535, 19, 11, 0, 0},    // the last cell's first pixel
      {597, 564, 19, 11, 25, 29},  // its last pixel
  };
  const auto markColour = [](std::size_t i) { return static_cast<std::uint32_t>(0x00102030 + 0x00111111 * i); };
  SyntheticWindow window(kBackground, 598, 565);
  for (std::size_t i = 0; i < std::size(marks); ++i) window.Pixel(marks[i].windowX, marks[i].windowY, markColour(i));
  auto automation = std::make_unique<BoardAutomation>();
  ASSERT_TRUE(BitmapLoad(automation->ScreenBitmap, window.Snapshot()));

  for (const Mark& cell : marks) {
    SCOPED_TRACE("cell " + std::to_string(cell.column) + "," + std::to_string(cell.row));
    const Bytes image = TileImage(*automation, cell.column, cell.row);
    ASSERT_EQ(2454u, image.size());
    for (int y = 0; y < kTileHeight; ++y) {
      for (int x = 0; x < kTileWidth; ++x) {
        std::uint32_t expected = kBackground;
        for (std::size_t i = 0; i < std::size(marks); ++i) {
          const Mark& m = marks[i];
          if (m.column == cell.column && m.row == cell.row && m.tileX == x && m.tileY == y) expected = markColour(i);
        }
        ASSERT_EQ(expected, TileImagePixel(image, x, y)) << "tile pixel " << x << "," << y;
      }
    }
  }
}

TEST(AssignTileType, TakesTheIdOfTheFirstEqualEarlierCell) {
  auto automation = std::make_unique<BoardAutomation>();
  const Bytes a(2454, 1), b(2454, 2), c(2454, 3);
  automation->TileTypeCount = 0;
  AssignTileType(*automation, 1, a);
  AssignTileType(*automation, 2, b);
  AssignTileType(*automation, 5, a);
  AssignTileType(*automation, 6, c);
  AssignTileType(*automation, 7, b);
  EXPECT_EQ(1, automation->Board.Cell(1).typeId);
  EXPECT_EQ(2, automation->Board.Cell(2).typeId);
  EXPECT_EQ(1, automation->Board.Cell(5).typeId);
  EXPECT_EQ(3, automation->Board.Cell(6).typeId);
  EXPECT_EQ(2, automation->Board.Cell(7).typeId);
  EXPECT_EQ(3, automation->TileTypeCount);
  EXPECT_TRUE(BytesEqual(c, automation->Board.Cell(6).tileImage));
}

TEST(BytesEqual, ComparesLengthAndEveryByte) {
  const Bytes abc{1, 2, 3};
  EXPECT_TRUE(BytesEqual({}, {}));
  EXPECT_TRUE(BytesEqual(abc, Bytes{1, 2, 3}));
  EXPECT_FALSE(BytesEqual(abc, Bytes{1, 2}));
  EXPECT_FALSE(BytesEqual(abc, Bytes{1, 2, 4}));
  EXPECT_FALSE(BytesEqual({}, abc));
}

}  // namespace
