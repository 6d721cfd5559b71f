#include "automation/tile_recognition.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <utility>

#include "automation/compressed_size_probe.h"
#include "runtime/bitmap_image.h"

// A cell image is the file the bitmap facility would write for a 26 x 30
// image of the snapshot's depth holding the cell's pixels. For 24- and
// 32-bit snapshots those pixels are the snapshot's own stored bytes, so the
// image is made from row copies; other depths go pixel by pixel through the
// facility, which converts as it reads and writes.

namespace {

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::size_t kHeadersSize = kFileHeaderSize + 40;

void Put32(std::uint8_t* at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) at[i] = static_cast<std::uint8_t>(value >> (8 * i));
}

int CellLeft(int column) { return kCellPitchX * (column - 1) + kFirstCellX; }
int CellTop(int row) { return kCellPitchY * (row - 1) + kFirstCellY; }

bool CopiesRows(const BitmapImage& snapshot, int column, int row) {
  const int depth = BitmapDepth(snapshot);
  return (depth == 24 || depth == 32) && CellLeft(column) >= 0 && CellTop(row) >= 0 &&
         CellLeft(column) + kTileWidth <= snapshot.Width() && CellTop(row) + kTileHeight <= snapshot.Height();
}

// The cell's image from the snapshot's rows into `image`, every byte
// written: headers, pixels bottom row first, zero padding.
void CopyTileRows(const BitmapImage& snapshot, int column, int row, Bytes& image) {
  const int depth = BitmapDepth(snapshot);
  const std::size_t pixelBytes = static_cast<std::size_t>(kTileWidth) * static_cast<std::size_t>(depth / 8);
  const std::size_t stride = (pixelBytes + 3) / 4 * 4;
  image.resize(kHeadersSize + stride * kTileHeight);

  std::uint8_t* file = image.data();
  std::memset(file, 0, kHeadersSize);
  file[0] = 'B';
  file[1] = 'M';
  Put32(file + 2, static_cast<std::uint32_t>(image.size()));
  Put32(file + 10, kHeadersSize);
  Put32(file + 14, 40);
  Put32(file + 18, kTileWidth);
  Put32(file + 22, kTileHeight);
  file[26] = 1;  // planes
  file[28] = static_cast<std::uint8_t>(depth);

  const std::size_t skip = static_cast<std::size_t>(CellLeft(column)) * static_cast<std::size_t>(depth / 8);
  for (int y = 0; y < kTileHeight; ++y) {
    std::uint8_t* line = file + kHeadersSize + static_cast<std::size_t>(kTileHeight - 1 - y) * stride;
    std::memcpy(line, snapshot.Row(CellTop(row) + y) + skip, pixelBytes);
    std::memset(line + pixelBytes, 0, stride - pixelBytes);
  }
}

Bytes TileThroughPixels(const BitmapImage& snapshot, int column, int row) {
  BitmapImage tile = BitmapConstruct();
  BitmapCreate(tile, kTileWidth, kTileHeight, BitmapDepth(snapshot));
  for (int x = 0; x < kTileWidth; ++x)
    for (int y = 0; y < kTileHeight; ++y)
      BitmapSetPixel(tile, x, y, BitmapGetPixel(snapshot, CellLeft(column) + x, CellTop(row) + y));
  return BitmapData(tile);
}

void CutTile(const BitmapImage& snapshot, int column, int row, Bytes& image) {
  if (CopiesRows(snapshot, column, row))
    CopyTileRows(snapshot, column, row, image);
  else
    image = TileThroughPixels(snapshot, column, row);
}

// The tile types of one recognition: for every distinct image so far the
// first cell that showed it. All earlier cells with an image equal to a new
// one share its type, so finding one of them gives the type id the
// comparison with every earlier cell gives. Images are found by a hash of
// a few of their bytes and confirmed byte for byte.
class TypesSeen {
 public:
  explicit TypesSeen(const BoardModel& board) : board_(board) {}

  // The first earlier cell whose image equals `image`; null when there is
  // none, after which `cellNumber` stands for the image.
  const BoardCell* Find(int cellNumber, const Bytes& image) {
    const std::uint64_t key = Fingerprint(image);
    std::uint32_t slot = static_cast<std::uint32_t>(key >> 32) & (kSlots - 1);
    for (; cells_[slot] != 0; slot = (slot + 1) & (kSlots - 1)) {
      if (keys_[slot] != key) continue;
      const BoardCell& first = board_.Cell(cells_[slot]);
      if (BytesEqual(first.tileImage, image)) return &first;
    }
    keys_[slot] = key;
    cells_[slot] = static_cast<std::uint8_t>(cellNumber);
    return nullptr;
  }

 private:
  static constexpr std::uint32_t kSlots = 512;  // at most 209 images

  // Eight bytes from each of eight places spread over the image, mixed.
  static std::uint64_t Fingerprint(const Bytes& image) {
    std::uint64_t hash = image.size() * 0x9E3779B97F4A7C15ull;
    if (image.size() < 8) return hash;
    const std::size_t last = image.size() - 8;
    for (std::size_t part = 1; part <= 8; ++part) {
      std::uint64_t word;
      std::memcpy(&word, image.data() + last * part / 8, sizeof word);
      hash = (hash ^ word) * 0xFF51AFD7ED558CCDull;
      hash ^= hash >> 29;
    }
    return hash;
  }

  const BoardModel& board_;
  std::array<std::uint64_t, kSlots> keys_{};
  std::array<std::uint8_t, kSlots> cells_{};
};

bool ShowsWholeBoard(const BitmapImage& snapshot) {
  return BitmapDepth(snapshot) != -1 && snapshot.Width() >= kBoardRight && snapshot.Height() >= kBoardBottom;
}

}  // namespace

bool BytesEqual(const Bytes& a, const Bytes& b) {
  return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size()) == 0);
}

Bytes TileImage(const BoardAutomation& automation, int column, int row) {
  Bytes image;
  CutTile(automation.ScreenBitmap, column, row, image);
  return image;
}

void AssignTileType(BoardAutomation& automation, int cellNumber, Bytes image) {
  BoardModel& board = automation.Board;
  BoardCell& cell = board.Cell(cellNumber);

  bool matched = false;
  for (int earlier = 1; earlier < cellNumber && !matched; ++earlier) {
    const BoardCell& other = board.Cell(earlier);
    if (BytesEqual(other.tileImage, image)) {
      cell.typeId = other.typeId;
      matched = true;
    }
  }
  if (!matched) cell.typeId = ++automation.TileTypeCount;
  cell.tileImage = std::move(image);
}

// Each cell's image is cut straight into the cell's own buffer (the old
// image is not needed: only earlier cells are compared with), classified
// against the reference and the types seen so far, and kept there.
//
// Cells are classified as they are cut, before this capture's reference is
// known: the cells before it are compared with the last capture's. That
// decides nothing, since no cell before it can equal either reference: an
// image equal to one would compress below the limit as that reference did,
// and would have been chosen itself. Once chosen, nothing is compressed.
void RecogniseBoard(BoardAutomation& automation) {
  BoardModel& board = automation.Board;
  if (!ShowsWholeBoard(automation.ScreenBitmap)) {
    for (int cellNumber = 1; cellNumber <= BoardModel::kCells; ++cellNumber) {
      BoardCell& cell = board.Cell(cellNumber);
      cell.typeId = 0;
      cell.tileImage.clear();
    }
    return;
  }
  CompressedSizeProbe probe;
  bool referenceChosen = false;
  TypesSeen types(board);
  for (int row = 1; row <= BoardModel::kRows; ++row) {
    for (int column = 1; column <= BoardModel::kColumns; ++column) {
      BoardCell& cell = board.At(column, row);
      CutTile(automation.ScreenBitmap, column, row, cell.tileImage);
      if (!referenceChosen && probe.Below(cell.tileImage, kEmptyCellCompressedLimit)) {
        automation.EmptyTileImage = cell.tileImage;
        referenceChosen = true;
      }
      if (BytesEqual(cell.tileImage, automation.EmptyTileImage)) {
        cell.typeId = 0;
        continue;
      }
      const BoardCell* same = types.Find(BoardModel::CellNumber(column, row), cell.tileImage);
      cell.typeId = same ? same->typeId : ++automation.TileTypeCount;
    }
  }
}
