// Recognition against the straightforward one it replaced
// (tests/automation/reference_recognition.*), on thousands of random
// snapshots, a few captures per program run so the empty-cell reference is
// chosen again, replaced and kept: the same reference, the same type ids and
// the same cell images byte for byte. Cells near the compression limit, uniform cells of
// other colours, other bit depths and snapshots without the whole board are
// all among them.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "automation/tile_recognition.h"
#include "runtime/bitmap_image.h"
#include "runtime/compression.h"
#include "tests/automation/reference_recognition.h"
#include "tests/automation/synthetic_window.h"
#include "tests/game/tile_art.h"

namespace {

using Random = std::mt19937;

int Uniform(Random& random, int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }
std::uint32_t AnyColour(Random& random) { return static_cast<std::uint32_t>(random()) & 0x00FFFFFF; }

// What a cell shows; colours are 0x00BBGGRR.
struct CellContent {
  enum Kind { kBackground, kGamePicture, kPattern, kUniform, kSpeckled, kNoise } kind = kBackground;
  int number = 0;            // picture kind, speckle count or noise seed
  std::uint32_t colour = 0;  // of a uniform or speckled cell
};

std::uint32_t Mix(std::uint32_t a, std::uint32_t b) {
  std::uint32_t h = a * 0x9E3779B1u ^ (b + 0x7F4A7C15u) * 0x85EBCA77u;
  h ^= h >> 15;
  h *= 0x2C1B3C6Du;
  return h ^ (h >> 12);
}

struct SnapshotPlan {
  int width = 646;
  int height = 625;
  int depth = 24;
  std::uint32_t background = 0;
  std::array<CellContent, BoardModel::kCells + 1> cells{};  // by cell number
};

// The test game's pictures are 0x00RRGGBB.
std::uint32_t Bgr(std::uint32_t rgb) { return (rgb & 0xFF) << 16 | (rgb & 0xFF00) | (rgb >> 16 & 0xFF); }

class Painter {
 public:
  // Pixel (x, y) of a cell that is not the background nor a game picture.
  static std::uint32_t CellPixel(const CellContent& cell, int x, int y) {
    switch (cell.kind) {
      case CellContent::kPattern: return TilePixel(cell.number, x, y);
      case CellContent::kUniform: return cell.colour;
      case CellContent::kSpeckled:
        // `number` pixels of the cell differ from its colour, at places and
        // in colours of the cell's own.
        for (int i = 0; i < cell.number; ++i) {
          const std::uint32_t h = Mix(cell.colour, static_cast<std::uint32_t>(i));
          if (static_cast<int>(h % kTileWidth) == x && static_cast<int>(h / kTileWidth % kTileHeight) == y)
            return Mix(h, 1) & 0x00FFFFFF;
        }
        return cell.colour;
      case CellContent::kNoise: return Mix(static_cast<std::uint32_t>(cell.number), static_cast<std::uint32_t>(y * 26 + x)) & 0x00FFFFFF;
      default: return 0;
    }
  }

  // The plan as BMP file bytes; for 8 bits a palette of its own, for 16 and
  // 32 bits the spare bits set, which loading clears.
  Bytes Snapshot(const SnapshotPlan& plan, Random& random) {
    const std::size_t stride = (static_cast<std::size_t>(plan.width) * plan.depth + 31) / 32 * 4;
    const std::size_t palette = plan.depth == 8 ? 256 * 4 : 0;
    Bytes file(54 + palette + stride * static_cast<std::size_t>(plan.height), 0);
    auto put32 = [&](std::size_t at, std::uint32_t v) {
      for (int i = 0; i < 4; ++i) file[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
    };
    file[0] = 'B';
    file[1] = 'M';
    put32(2, static_cast<std::uint32_t>(file.size()));
    put32(10, static_cast<std::uint32_t>(54 + palette));
    put32(14, 40);
    put32(18, static_cast<std::uint32_t>(plan.width));
    put32(22, static_cast<std::uint32_t>(plan.height));
    file[26] = 1;
    file[28] = static_cast<std::uint8_t>(plan.depth);
    for (std::size_t i = 0; i < palette; ++i) file[54 + i] = static_cast<std::uint8_t>(random());

    auto put = [&](int x, int y, std::uint32_t c) {
      std::uint8_t* line = file.data() + 54 + palette + static_cast<std::size_t>(plan.height - 1 - y) * stride;
      const std::uint8_t red = c & 0xFF, green = c >> 8 & 0xFF, blue = c >> 16 & 0xFF;
      switch (plan.depth) {
        case 8: line[x] = static_cast<std::uint8_t>(red ^ green * 3 ^ blue * 7); break;
        case 16: {
          const std::uint32_t v = (red >> 3) << 10 | (green >> 3) << 5 | blue >> 3 | 0x8000;
          line[2 * x] = static_cast<std::uint8_t>(v);
          line[2 * x + 1] = static_cast<std::uint8_t>(v >> 8);
          break;
        }
        default: {
          std::uint8_t* p = line + x * (plan.depth / 8);
          p[0] = blue;
          p[1] = green;
          p[2] = red;
          if (plan.depth == 32) p[3] = 0xA5;
        }
      }
    };
    // The background: one row painted, then copied.
    for (int x = 0; x < plan.width; ++x) put(x, 0, plan.background);
    const std::uint8_t* firstRow = file.data() + 54 + palette + static_cast<std::size_t>(plan.height - 1) * stride;
    for (int y = 1; y < plan.height; ++y)
      std::memcpy(file.data() + 54 + palette + static_cast<std::size_t>(plan.height - 1 - y) * stride, firstRow, stride);
    for (int k = 1; k <= BoardModel::kCells; ++k) {
      const int column = (k - 1) % BoardModel::kColumns + 1, row = (k - 1) / BoardModel::kColumns + 1;
      const CellContent& cell = plan.cells[k];
      if (cell.kind == CellContent::kBackground) continue;
      const TilePicture* game = cell.kind == CellContent::kGamePicture ? &GamePicture(cell.number) : nullptr;
      for (int y = 0; y < kTileHeight; ++y)
        for (int x = 0; x < kTileWidth; ++x) {
          const int wx = CellLeft(column) + x, wy = CellTop(row) + y;
          if (wx >= plan.width || wy >= plan.height) continue;
          put(wx, wy, game ? Bgr((*game)[y * kTilePictureWidth + x]) : CellPixel(cell, x, y));
        }
    }
    return file;
  }

 private:
  const TilePicture& GamePicture(int kind) {
    auto found = pictures_.find(kind);
    if (found == pictures_.end()) found = pictures_.emplace(kind, TileArt(kind)).first;
    return found->second;
  }
  std::map<int, TilePicture> pictures_;
};

CellContent Picture(Random& random, int kind) {
  return {Uniform(random, 0, 1) ? CellContent::kGamePicture : CellContent::kPattern, kind, 0};
}

// Pictures of `kinds` kinds, and each cell background with the given chance.
SnapshotPlan PictureBoard(Random& random, int kinds, int backgroundPercent) {
  SnapshotPlan plan;
  plan.background = AnyColour(random);
  const int offset = Uniform(random, 1, 200);
  for (int k = 1; k <= BoardModel::kCells; ++k)
    plan.cells[k] = Uniform(random, 0, 99) < backgroundPercent ? CellContent{} : Picture(random, offset + Uniform(random, 0, kinds - 1));
  return plan;
}

// A full board of pictures with a few background cells, anywhere or none.
SnapshotPlan FullBoard(Random& random) {
  SnapshotPlan plan = PictureBoard(random, Uniform(random, 10, 60), 0);
  for (int n = Uniform(random, 0, 2); n > 0; --n) plan.cells[Uniform(random, 1, BoardModel::kCells)] = {};
  return plan;
}

// Cells a few pixels away from uniform: their compressed sizes lie around
// the limit, so which of them becomes the reference is decided by a few
// bytes of compressed output.
SnapshotPlan NearTheLimit(Random& random) {
  SnapshotPlan plan = PictureBoard(random, 8, Uniform(random, 0, 4));
  for (int n = Uniform(random, 5, 40); n > 0; --n)
    plan.cells[Uniform(random, 1, BoardModel::kCells)] = {CellContent::kSpeckled, Uniform(random, 1, 9), AnyColour(random)};
  return plan;
}

SnapshotPlan OtherUniforms(Random& random) {
  SnapshotPlan plan = PictureBoard(random, 12, 10);
  const std::uint32_t colours[] = {AnyColour(random), AnyColour(random), plan.background};
  for (int n = Uniform(random, 1, 30); n > 0; --n)
    plan.cells[Uniform(random, 1, BoardModel::kCells)] = {CellContent::kUniform, 0, colours[Uniform(random, 0, 2)]};
  return plan;
}

SnapshotPlan ManyKinds(Random& random) {
  SnapshotPlan plan;
  plan.background = AnyColour(random);
  for (int k = 1; k <= BoardModel::kCells; ++k)
    plan.cells[k] = Uniform(random, 0, 3) ? CellContent{CellContent::kNoise, Uniform(random, 0, 1 << 30), 0} : Picture(random, k);
  if (Uniform(random, 0, 1)) plan.cells[Uniform(random, 1, BoardModel::kCells)] = {};
  return plan;
}

// Other depths and sizes: exactly the board, a snapshot one pixel short of
// it, a minimised window.
SnapshotPlan OddSnapshot(Random& random) {
  SnapshotPlan plan = Uniform(random, 0, 1) ? PictureBoard(random, 6, 30) : NearTheLimit(random);
  // 8 bits seldom: the facility matches every pixel against the palette.
  const int depths[] = {16, 24, 32, 32};
  plan.depth = Uniform(random, 0, 30) == 0 ? 8 : depths[Uniform(random, 0, 3)];
  switch (Uniform(random, 0, 4)) {
    case 0: plan.width = kBoardRight, plan.height = kBoardBottom; break;
    case 1: plan.width = kBoardRight - Uniform(random, 0, 1), plan.height = kBoardBottom - 1 + Uniform(random, 0, 1); break;
    case 2: plan.width = 160, plan.height = 28; break;
    default: break;
  }
  return plan;
}

struct Recipe {
  const char* name;
  std::function<SnapshotPlan(Random&)> plan;
};

std::vector<Recipe> Recipes() {
  return {
      {"full", FullBoard},
      {"sparse", [](Random& r) { return PictureBoard(r, Uniform(r, 2, 40), Uniform(r, 40, 95)); }},
      {"few kinds", [](Random& r) { return PictureBoard(r, Uniform(r, 1, 3), Uniform(r, 0, 30)); }},
      {"many kinds", ManyKinds},
      {"near the limit", NearTheLimit},
      {"other uniform colours", OtherUniforms},
      {"other depths and sizes", OddSnapshot},
  };
}

void Capture(BoardAutomation& automation, const Bytes& snapshot, void (*recognise)(BoardAutomation&)) {
  if (!BitmapLoad(automation.ScreenBitmap, snapshot)) BitmapDestroy(automation.ScreenBitmap);
  automation.TileTypeCount = 0;
  recognise(automation);
}

::testing::AssertionResult SameRecognition(const BoardAutomation& fast, const BoardAutomation& slow) {
  if (!BytesEqual(fast.EmptyTileImage, slow.EmptyTileImage)) return ::testing::AssertionFailure() << "the references differ";
  if (fast.TileTypeCount != slow.TileTypeCount)
    return ::testing::AssertionFailure() << "type counts " << fast.TileTypeCount << " and " << slow.TileTypeCount;
  for (int k = 1; k <= BoardModel::kCells; ++k) {
    if (fast.Board.Cell(k).typeId != slow.Board.Cell(k).typeId)
      return ::testing::AssertionFailure() << "cell " << k << " has type " << fast.Board.Cell(k).typeId << ", not "
                                           << slow.Board.Cell(k).typeId;
    if (!BytesEqual(fast.Board.Cell(k).tileImage, slow.Board.Cell(k).tileImage))
      return ::testing::AssertionFailure() << "the images of cell " << k << " differ";
  }
  return ::testing::AssertionSuccess();
}

// The cell that gave a capture its reference; 0 when the capture chose none
// (no cell of it can then equal the reference: it would have qualified).
int ReferenceCell(const BoardAutomation& automation) {
  if (automation.EmptyTileImage.empty()) return 0;
  for (int k = 1; k <= BoardModel::kCells; ++k)
    if (BytesEqual(automation.Board.Cell(k).tileImage, automation.EmptyTileImage)) return k;
  return 0;
}

TEST(RecognitionAgainstReference, SameReferenceIdsAndImagesOnRandomSnapshots) {
  Random random(20261216);
  Painter painter;
  int captures = 0, speckledReferences = 0, lateReferences = 0, replacedReferences = 0, keptReferences = 0,
      noReferenceOnAWholeBoard = 0;
  for (const Recipe& recipe : Recipes()) {
    SCOPED_TRACE(recipe.name);
    for (int program = 0; program < 60; ++program) {
      // One program run: a few captures, each choosing its reference.
      auto fast = std::make_unique<BoardAutomation>();
      auto slow = std::make_unique<BoardAutomation>();
      for (int capture = Uniform(random, 1, 3); capture > 0; --capture) {
        SnapshotPlan plan = recipe.plan(random);
        const Bytes snapshot = Uniform(random, 0, 40) == 0 ? Bytes{} : painter.Snapshot(plan, random);
        const Bytes earlierReference = slow->EmptyTileImage;
        Capture(*fast, snapshot, RecogniseBoard);
        Capture(*slow, snapshot, reference::RecogniseBoard);
        ASSERT_TRUE(SameRecognition(*fast, *slow)) << "program " << program << ", capture of depth " << plan.depth << " "
                                                    << plan.width << " x " << plan.height;
        ++captures;
        const bool wholeBoard = !snapshot.empty() && plan.width >= kBoardRight && plan.height >= kBoardBottom;
        if (!wholeBoard) continue;
        const int k = ReferenceCell(*slow);
        if (k == 0) {
          ++noReferenceOnAWholeBoard;
          keptReferences += !earlierReference.empty();
          continue;
        }
        speckledReferences += plan.cells[k].kind == CellContent::kSpeckled;
        lateReferences += k > 150;
        replacedReferences += !earlierReference.empty() && !BytesEqual(earlierReference, slow->EmptyTileImage);
      }
    }
  }
  EXPECT_GT(captures, 750);
  // The choices that depend on the compressed size and on the order must
  // have come up: references that are not uniform, references found late,
  // whole boards that offered none (with and without one to keep), and
  // references replaced by a later capture's.
  EXPECT_GT(speckledReferences, 30);
  EXPECT_GT(lateReferences, 10);
  EXPECT_GT(noReferenceOnAWholeBoard, 10);
  EXPECT_GT(keptReferences, 5);
  EXPECT_GT(replacedReferences, 100);
}

TEST(RecognitionAgainstReference, TileImageAgreesCellByCell) {
  Random random(4242);
  Painter painter;
  for (int board = 0; board < 12; ++board) {
    SnapshotPlan plan = board % 3 == 0 ? OddSnapshot(random) : NearTheLimit(random);
    const Bytes snapshot = painter.Snapshot(plan, random);
    auto fast = std::make_unique<BoardAutomation>();
    auto slow = std::make_unique<BoardAutomation>();
    BitmapLoad(fast->ScreenBitmap, snapshot);
    BitmapLoad(slow->ScreenBitmap, snapshot);
    for (int row = 1; row <= BoardModel::kRows; ++row)
      for (int column = 1; column <= BoardModel::kColumns; ++column) {
        ASSERT_TRUE(BytesEqual(reference::TileImage(*slow, column, row), TileImage(*fast, column, row)))
            << "cell " << column << ", " << row << " of board " << board;
      }
  }
}

// AssignTileType alone, against the rule written out: cells given their
// images in increasing order with gaps (earlier cells keep what an earlier
// capture left), images from a small pool so that many repeat, some of them
// one byte apart or of another length.
TEST(RecognitionAgainstReference, AssignTileTypeAgrees) {
  Random random(7);
  std::vector<Bytes> pool;
  for (std::uint8_t fill = 1; fill <= 4; ++fill) pool.push_back(Bytes(2454, fill));
  pool.push_back(pool[0]);
  pool.back()[1000] = 9;
  pool.push_back(Bytes(2453, 1));
  for (int board = 0; board < 40; ++board) {
    auto fast = std::make_unique<BoardAutomation>();
    auto slow = std::make_unique<BoardAutomation>();
    for (int k = 1; k <= BoardModel::kCells; ++k) {
      const Bytes left = pool[static_cast<std::size_t>(Uniform(random, 0, static_cast<int>(pool.size()) - 1))];
      fast->Board.Cell(k) = slow->Board.Cell(k) = BoardCell{Uniform(random, 0, 3), left};
    }
    for (int k = Uniform(random, 1, 3); k <= BoardModel::kCells; k += Uniform(random, 1, 3)) {
      const Bytes& image = pool[static_cast<std::size_t>(Uniform(random, 0, static_cast<int>(pool.size()) - 1))];
      AssignTileType(*fast, k, image);
      reference::AssignTileType(*slow, k, image);
      ASSERT_EQ(slow->TileTypeCount, fast->TileTypeCount) << "board " << board << ", cell " << k;
      ASSERT_EQ(slow->Board.Cell(k).typeId, fast->Board.Cell(k).typeId) << "board " << board << ", cell " << k;
      ASSERT_TRUE(BytesEqual(slow->Board.Cell(k).tileImage, fast->Board.Cell(k).tileImage));
    }
  }
}

}  // namespace
