/*
 * Holds one uncompressed BMP image as a width, height and depth plus two byte buffers: the colour
 * table and the bottom-up, padded pixel rows. It converts between those buffers, BMP file bytes
 * and 0x00BBGGRR colours. BitmapCreate and BitmapLoad fill the buffers only after every check has
 * passed. BitmapGetPixel and BitmapSetPixel turn a top-down (x, y) into a stored row and a bit or
 * byte offset, and BitmapData writes the headers back in front of copies of the buffers. Every
 * failure goes through Fail, which empties the buffers and sets depth_ to 0, so HasImage turns
 * false.
 */
#include "runtime/bitmap_image.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <new>
#include <string>
#include <utility>

// Files are read defensively: every size and offset in a header is checked
// against the bytes actually present before it is used, all sizes are
// computed in 64 bits, and an image larger than kMaxPixelBytes is refused
// rather than allocated. Padding bytes (and the unused low bits at the end of
// a 1- or 4-bit row) are always kept zero, so two images with the same
// pixels give byte-equal files.

namespace {

// Sizes of the file header and the info header; the colour table starts right after them, at
// offset 54.
constexpr std::size_t kFileHeaderSize = 14;
constexpr std::size_t kInfoHeaderSize = 40;
constexpr std::size_t kHeadersSize = kFileHeaderSize + kInfoHeaderSize;
// Cap of 256 MiB on the padded pixel buffer, checked by both BitmapCreate and BitmapLoad before
// anything is allocated.
constexpr std::uint64_t kMaxPixelBytes = 256ull * 1024 * 1024;
constexpr std::uint32_t kUncompressed = 0;

// Depths that both pixel routines handle; 0 is not among them, which keeps depth_ == 0 free to
// mean no image.
bool IsSupportedDepth(int bitsPerPixel) {
  switch (bitsPerPixel) {
    case 1: case 4: case 8: case 16: case 24: case 32: return true;
    default: return false;
  }
}

// Bytes per stored row, rounded up to a multiple of 4: a 24-bit row 3 pixels wide is (72 + 31) /
// 32 * 4 = 12 bytes, and a 1-bit row 10 pixels wide is (10 + 31) / 32 * 4 = 4. Callers pass a
// 64-bit width so that the product cannot overflow for any int width.
std::uint64_t StrideFor(std::uint64_t width, int bitsPerPixel) {
  return (width * static_cast<std::uint64_t>(bitsPerPixel) + 31) / 32 * 4;
}

// Full colour-table length for palettised depths, 2^depth (16 entries for 4 bits, 256 for 8); 0
// for 16, 24 and 32 bits, whose pixels hold their colours directly.
std::size_t PaletteEntriesFor(int bitsPerPixel) {
  return bitsPerPixel <= 8 ? std::size_t{1} << bitsPerPixel : 0;
}

// Little-endian readers; the caller makes sure the bytes up to at + 1 or at + 3 exist.
std::uint16_t Read16(const Bytes& b, std::size_t at) {
  return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8);
}

// The top byte is widened to 32 bits first, so shifting it by 24 stays unsigned.
std::uint32_t Read32(const Bytes& b, std::size_t at) {
  return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}

void Put16(Bytes& b, std::size_t at, std::uint32_t value) {
  b[at] = static_cast<std::uint8_t>(value);
  b[at + 1] = static_cast<std::uint8_t>(value >> 8);
}

void Put32(Bytes& b, std::size_t at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

// A colour is 0x00BBGGRR: red in the low byte, blue in bits 16 to 23.
std::uint32_t Red(std::uint32_t colour) { return colour & 0xFF; }
std::uint32_t Green(std::uint32_t colour) { return (colour >> 8) & 0xFF; }
std::uint32_t Blue(std::uint32_t colour) { return (colour >> 16) & 0xFF; }

std::uint32_t ColourFromBgr(std::uint32_t blue, std::uint32_t green, std::uint32_t red) {
  return blue << 16 | green << 8 | red;
}

// 5 bits widened to 8 so that full intensity stays full (31 -> 255).
std::uint32_t Widen5(std::uint32_t value5) { return value5 << 3 | value5 >> 2; }

// Index of the palette entry equal to the colour, else of the nearest one
// (squared distance; the lowest index wins a tie).
std::size_t NearestPaletteIndex(const Bytes& palette, std::uint32_t colour) {
  const int red = static_cast<int>(Red(colour));
  const int green = static_cast<int>(Green(colour));
  const int blue = static_cast<int>(Blue(colour));
  std::size_t best = 0;
  // Starting from the largest long makes the first entry the best so far; an empty palette leaves
  // index 0.
  long bestDistance = std::numeric_limits<long>::max();
  // Steps over whole 4-byte entries and ignores the fourth byte; an exact match ends the search at
  // once.
  for (std::size_t i = 0; i + 3 < palette.size(); i += 4) {
    const long db = palette[i] - blue;
    const long dg = palette[i + 1] - green;
    const long dr = palette[i + 2] - red;
    const long distance = db * db + dg * dg + dr * dr;
    if (distance < bestDistance) {
      bestDistance = distance;
      best = i / 4;
      if (distance == 0) break;
    }
  }
  return best;
}

}  // namespace

// Derived from width and depth on each call; it is 0 without an image because width_ is then 0.
std::size_t BitmapImage::RowStride() const {
  return static_cast<std::size_t>(StrideFor(static_cast<std::uint64_t>(width_), depth_));
}

// Returns to the no-image state and frees the buffers' memory; the message is left for the caller
// to set or clear.
void BitmapImage::Clear() {
  width_ = 0;
  height_ = 0;
  depth_ = 0;
  palette_.clear();
  palette_.shrink_to_fit();
  pixels_.clear();
  pixels_.shrink_to_fit();
}

// Clears first, so a failed call never leaves a partly replaced image behind.
void BitmapImage::Fail(std::string message) {
  Clear();
  error_ = std::move(message);
}

BitmapImage BitmapConstruct() { return BitmapImage(); }

// Unlike Fail, this also empties the message, so LastError is empty afterwards.
void BitmapDestroy(BitmapImage& image) {
  image.Clear();
  image.error_.clear();
}

bool BitmapCreate(BitmapImage& image, int width, int height, int bitsPerPixel) {
  if (!IsSupportedDepth(bitsPerPixel)) {
    image.Fail("unsupported bit depth " + std::to_string(bitsPerPixel));
    return false;
  }
  if (width <= 0 || height <= 0) {
    image.Fail("image size must be positive");
    return false;
  }
  // The padded size is computed in 64 bits before the cap check, so a huge width times height
  // cannot wrap into a small allocation.
  const std::uint64_t pixelBytes = StrideFor(static_cast<std::uint64_t>(width), bitsPerPixel) *
                                   static_cast<std::uint64_t>(height);
  if (pixelBytes > kMaxPixelBytes) {
    image.Fail("image too large");
    return false;
  }
  image.Clear();
  image.width_ = width;
  image.height_ = height;
  image.depth_ = bitsPerPixel;
  try {
    // Both buffers start zeroed: a palettised image gets an all-black table, and every pixel reads
    // as index 0.
    image.palette_.assign(PaletteEntriesFor(bitsPerPixel) * 4, 0);
    image.pixels_.assign(static_cast<std::size_t>(pixelBytes), 0);
  } catch (const std::bad_alloc&) {
    image.Fail("out of memory");
    return false;
  }
  image.error_.clear();
  return true;
}

bool BitmapLoad(BitmapImage& image, const Bytes& file) {
  if (file.empty()) {
    image.Fail("no data");
    return false;
  }
  if (file.size() < kHeadersSize) {
    image.Fail("file shorter than the BMP headers");
    return false;
  }
  if (file[0] != 'B' || file[1] != 'M') {
    image.Fail("not a BMP file");
    return false;
  }
  // Fixed offsets in the two headers, all within the 54 bytes checked above: pixel offset 10,
  // header size 14, width 18, height 22, planes 26, depth 28, compression 30, colours used 46.
  const std::uint32_t pixelOffset = Read32(file, 10);
  const std::uint32_t infoSize = Read32(file, 14);
  const std::int32_t width = static_cast<std::int32_t>(Read32(file, 18));
  const std::int32_t height = static_cast<std::int32_t>(Read32(file, 22));
  const std::uint16_t planes = Read16(file, 26);
  const int depth = Read16(file, 28);
  const std::uint32_t compression = Read32(file, 30);
  const std::uint32_t coloursUsed = Read32(file, 46);

  if (infoSize != kInfoHeaderSize) {
    image.Fail("unsupported info header size " + std::to_string(infoSize));
    return false;
  }
  if (planes != 1) {
    image.Fail("plane count must be 1");
    return false;
  }
  if (!IsSupportedDepth(depth)) {
    image.Fail("unsupported bit depth " + std::to_string(depth));
    return false;
  }
  if (compression != kUncompressed) {
    image.Fail("compressed BMP not supported");
    return false;
  }
  // A negative height, the BMP mark for top-down rows, is refused with its own message, so the
  // next check only has 0 left to catch.
  if (height < 0) {
    image.Fail("top-down BMP not supported");
    return false;
  }
  if (width <= 0 || height == 0) {
    image.Fail("image size must be positive");
    return false;
  }

  const std::uint64_t stride = StrideFor(static_cast<std::uint64_t>(width), depth);
  const std::uint64_t pixelBytes = stride * static_cast<std::uint64_t>(height);
  if (pixelBytes > kMaxPixelBytes) {
    image.Fail("image too large");
    return false;
  }

  // The colour table follows the info header; only palettised depths use
  // it. Fewer entries than the depth allows are padded with black so that
  // every index a pixel can hold has a colour.
  const std::size_t fullEntries = PaletteEntriesFor(depth);
  std::uint64_t storedEntries = 0;
  if (fullEntries != 0) {
    // A colours-used count of 0 means the full table for the depth (256 entries for 8 bits); a
    // smaller count is taken as it stands.
    storedEntries = coloursUsed == 0 ? fullEntries : coloursUsed;
    if (storedEntries > fullEntries) {
      image.Fail("colour table larger than the bit depth allows");
      return false;
    }
  }
  // For 16, 24 and 32 bits storedEntries stays 0, so the pixels may start right after the 54
  // header bytes; a full 8-bit table gives 54 + 1024 = 1078.
  const std::uint64_t paletteEnd = kHeadersSize + storedEntries * 4;
  if (pixelOffset < paletteEnd) {
    image.Fail("pixel offset overlaps the headers or colour table");
    return false;
  }
  // The sum is taken in 64 bits, so a pixel offset near 2^32 cannot wrap around past the file's
  // end.
  if (static_cast<std::uint64_t>(pixelOffset) + pixelBytes > file.size()) {
    image.Fail("pixel data truncated");
    return false;
  }

  // Every check has passed; only now is the old image replaced.
  image.Clear();
  image.width_ = width;
  image.height_ = height;
  image.depth_ = depth;
  try {
    image.palette_.assign(fullEntries * 4, 0);
    // Only the padded rows are copied; any bytes after them in the file are ignored.
    const auto first = file.begin() + static_cast<std::ptrdiff_t>(pixelOffset);
    image.pixels_.assign(first, first + static_cast<std::ptrdiff_t>(pixelBytes));
  } catch (const std::bad_alloc&) {
    image.Fail("out of memory");
    return false;
  }
  // The stored entries fill the front of the full-size table, and the rest stay zero (black).
  for (std::size_t i = 0; i < storedEntries; ++i) {
    const std::size_t at = kHeadersSize + i * 4;
    image.palette_[i * 4] = file[at];
    image.palette_[i * 4 + 1] = file[at + 1];
    image.palette_[i * 4 + 2] = file[at + 2];
    // The fourth byte of a colour-table entry is reserved: kept zero.
  }

  // Clear each row's padding: whole bytes past the pixels, and the unused
  // low bits of the last byte for depths below 8.
  const std::uint64_t rowBits = static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(depth);
  const std::size_t usedBytes = static_cast<std::size_t>((rowBits + 7) / 8);
  // For a 1-bit row 10 pixels wide: rowBits 10, usedBytes 2, spareBits 6, and 0xFF << 6 cut to a
  // byte gives the mask 0xC0, which keeps the second byte's two pixels. For depths of 8 and above
  // spareBits is 0 and the mask is 0xFF.
  const unsigned spareBits = static_cast<unsigned>(usedBytes * 8 - rowBits);
  const std::uint8_t lastByteMask = static_cast<std::uint8_t>(0xFF << spareBits);
  // The unused top bit of a 5-5-5 pixel and the reserved fourth byte of a
  // 32-bit pixel are cleared too: colours are 0x00BBGGRR and nothing else.
  for (std::size_t row = 0; row < static_cast<std::size_t>(height); ++row) {
    std::uint8_t* line = image.pixels_.data() + row * static_cast<std::size_t>(stride);
    line[usedBytes - 1] &= lastByteMask;
    for (std::size_t i = usedBytes; i < stride; ++i) line[i] = 0;
    // In a 16-bit pixel the unused bit is the top bit of the high byte, which is why only the odd
    // indexes are masked.
    if (depth == 16)
      for (std::size_t i = 1; i < usedBytes; i += 2) line[i] &= 0x7F;
    else if (depth == 32)
      for (std::size_t i = 3; i < usedBytes; i += 4) line[i] = 0;
  }
  image.error_.clear();
  return true;
}

int BitmapDepth(const BitmapImage& image) { return image.Depth(); }

// Coordinates outside the image, or no image at all, give 0, the same value as a black pixel.
std::uint32_t BitmapGetPixel(const BitmapImage& image, int x, int y) {
  if (!image.HasImage() || x < 0 || y < 0 || x >= image.width_ || y >= image.height_) return 0;
  // y counts from the top while rows are stored bottom-up, so y = 0 is the last stored row.
  const std::size_t row = static_cast<std::size_t>(image.height_ - 1 - y);
  const std::uint8_t* line = image.pixels_.data() + row * image.RowStride();
  const std::size_t column = static_cast<std::size_t>(x);
  switch (image.depth_) {
    case 1:
    case 4:
    case 8: {
      const unsigned bits = static_cast<unsigned>(image.depth_);
      const std::size_t bitOffset = column * bits;
      // Pixels fill a byte from its high bits. At 4 bits, x = 2 gives bitOffset 8 and shift 4 (the
      // high nibble of byte 1), and x = 3 gives shift 0. At 8 bits the shift is always 0.
      const unsigned shift = 8 - bits - static_cast<unsigned>(bitOffset % 8);
      const std::size_t index = (line[bitOffset / 8] >> shift) & ((1u << bits) - 1);
      const std::uint8_t* entry = image.palette_.data() + index * 4;
      return ColourFromBgr(entry[0], entry[1], entry[2]);
    }
    case 16: {
      // 5-5-5 layout from the low bits up: blue, green, red, each widened to 8 bits.
      const std::uint32_t value = line[column * 2] | line[column * 2 + 1] << 8;
      return ColourFromBgr(Widen5(value & 31), Widen5((value >> 5) & 31), Widen5((value >> 10) & 31));
    }
    case 24: {
      const std::uint8_t* p = line + column * 3;
      return ColourFromBgr(p[0], p[1], p[2]);
    }
    case 32: {
      const std::uint8_t* p = line + column * 4;
      // The fourth byte is cleared on load and on write and is not part of the colour.
      return ColourFromBgr(p[0], p[1], p[2]);
    }
    default:
      return 0;
  }
}

// Unlike a failed load, a failed write only records a message and keeps the image as it was.
void BitmapSetPixel(BitmapImage& image, int x, int y, std::uint32_t colour) {
  if (!image.HasImage()) {
    image.error_ = "no image";
    return;
  }
  if (x < 0 || y < 0 || x >= image.width_ || y >= image.height_) {
    image.error_ = "pixel outside the image";
    return;
  }
  const std::size_t row = static_cast<std::size_t>(image.height_ - 1 - y);
  std::uint8_t* line = image.pixels_.data() + row * image.RowStride();
  const std::size_t column = static_cast<std::size_t>(x);
  switch (image.depth_) {
    case 1:
    case 4:
    case 8: {
      const unsigned bits = static_cast<unsigned>(image.depth_);
      const std::size_t bitOffset = column * bits;
      const unsigned shift = 8 - bits - static_cast<unsigned>(bitOffset % 8);
      const unsigned mask = ((1u << bits) - 1) << shift;
      // A palettised pixel stores the index of the nearest table entry, so a colour missing from
      // the table is approximated; with the all-zero table from BitmapCreate every write stores 0.
      const unsigned index = static_cast<unsigned>(NearestPaletteIndex(image.palette_, colour));
      std::uint8_t& byte = line[bitOffset / 8];
      // Only this pixel's bits change; its neighbours in the same byte are kept.
      byte = static_cast<std::uint8_t>((byte & ~mask) | (index << shift));
      break;
    }
    case 16: {
      // Each channel keeps its top 5 bits and the top bit stays 0: red 255, green 128, blue 0
      // gives 31 << 10 | 16 << 5 | 0 = 0x7E00.
      const std::uint32_t value = (Red(colour) >> 3) << 10 | (Green(colour) >> 3) << 5 | Blue(colour) >> 3;
      line[column * 2] = static_cast<std::uint8_t>(value);
      line[column * 2 + 1] = static_cast<std::uint8_t>(value >> 8);
      break;
    }
    case 24:
    case 32: {
      // 3 or 4 bytes per pixel, written blue, green, red as the file stores them.
      std::uint8_t* p = line + column * static_cast<std::size_t>(image.depth_ / 8);
      p[0] = static_cast<std::uint8_t>(Blue(colour));
      p[1] = static_cast<std::uint8_t>(Green(colour));
      p[2] = static_cast<std::uint8_t>(Red(colour));
      if (image.depth_ == 32) p[3] = 0;
      break;
    }
    default:
      break;
  }
  image.error_.clear();
}

Bytes BitmapData(const BitmapImage& image) {
  if (!image.HasImage()) return {};
  // 54 header bytes plus the full colour table: 54 + 1024 = 1078 for 8 bits, and 54 for 24 bits.
  const std::size_t pixelOffset = kHeadersSize + image.palette_.size();
  Bytes file;
  try {
    file.assign(pixelOffset + image.pixels_.size(), 0);
  } catch (const std::bad_alloc&) {
    return {};  // no room for the copy: the neutral result
  }
  file[0] = 'B';
  file[1] = 'M';
  // Total file size at offset 2; the pixel offset at 10 tells a reader where the rows begin.
  Put32(file, 2, static_cast<std::uint32_t>(file.size()));
  Put32(file, 10, static_cast<std::uint32_t>(pixelOffset));
  Put32(file, 14, kInfoHeaderSize);
  Put32(file, 18, static_cast<std::uint32_t>(image.width_));
  Put32(file, 22, static_cast<std::uint32_t>(image.height_));
  Put16(file, 26, 1);
  Put16(file, 28, static_cast<std::uint32_t>(image.depth_));
  // Compression, image size, resolutions and colour counts stay 0.
  std::copy(image.palette_.begin(), image.palette_.end(), file.begin() + kHeadersSize);
  // palette_ always holds the full table, which fits the colours-used count of 0 left in the
  // header, so BitmapLoad reads the same table back.
  std::copy(image.pixels_.begin(), image.pixels_.end(), file.begin() + static_cast<std::ptrdiff_t>(pixelOffset));
  return file;
}
