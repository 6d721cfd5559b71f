/*
 * Exercises the BitmapImage functions on in-memory BMP files: creation at each supported depth,
 * the saved header and row layout, pixel writes with 16-bit quantisation and nearest-palette
 * matching, round trips through BitmapData and BitmapLoad, clipping outside the image, and the
 * refusal of malformed or oversized input. Files to load are built by MakeBmp from BmpFields.
 * ExpectHeader checks the canonical 54-byte header every saved file must carry. Every failed
 * create or load is expected to discard the earlier image, leaving depth -1, empty data and a
 * non-empty LastError.
 */
#include "runtime/bitmap_image.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <utility>
#include <vector>

#include "tests/runtime/bmp_fixture.h"

namespace {

// A colour table has four bytes per entry and 2^depth entries: 8 bytes at 1 bit, 64 at 4 bits,
// 1024 at 8 bits, and none above 8 bits.
std::size_t PaletteBytes(int bitsPerPixel) { return bitsPerPixel <= 8 ? (std::size_t{4} << bitsPerPixel) : 0; }

void ExpectHeader(const Bytes& file, int width, int height, int bitsPerPixel) {
  const std::size_t pixelOffset = 54 + PaletteBytes(bitsPerPixel);
  // The file must hold exactly the headers, the table and height padded rows. A 26 x 30 image at
  // 24 bits has 80-byte rows, so its file is 54 + 30 * 80 = 2454 bytes.
  ASSERT_EQ(pixelOffset + ExpectedStride(width, bitsPerPixel) * static_cast<std::size_t>(height), file.size());
  EXPECT_EQ('B', file[0]);
  EXPECT_EQ('M', file[1]);
  EXPECT_EQ(file.size(), GetLe(file, 2, 4));
  EXPECT_EQ(0u, GetLe(file, 6, 4));
  EXPECT_EQ(pixelOffset, GetLe(file, 10, 4));
  // 40 is the size of the info header; no other header form is written.
  EXPECT_EQ(40u, GetLe(file, 14, 4));
  EXPECT_EQ(static_cast<std::uint32_t>(width), GetLe(file, 18, 4));
  EXPECT_EQ(static_cast<std::uint32_t>(height), GetLe(file, 22, 4));
  EXPECT_EQ(1u, GetLe(file, 26, 2));
  EXPECT_EQ(static_cast<std::uint32_t>(bitsPerPixel), GetLe(file, 28, 2));
  // Bytes 30 to 53 (compression, image size, resolutions, colours used and colours important) must
  // all be zero.
  for (std::size_t at = 30; at < 54; ++at) EXPECT_EQ(0, file[at]) << "info header byte " << at;
}

TEST(BitmapCreate, SupportedDepthsGiveZeroFilledFilesOfTheRightLayout) {
  struct Case { int width, height, depth; };
  // Widths such as 9 at 1 bit, 3 at 4 bits and 7 at 24 bits end rows inside a byte or before a
  // 4-byte boundary, so padding is covered.
  const Case cases[] = {{26, 30, 24}, {1, 1, 1}, {9, 2, 1}, {3, 2, 4}, {5, 3, 8},
                        {3, 1, 16}, {2, 2, 32}, {7, 5, 24}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + "x" + std::to_string(c.depth));
    BitmapImage image = BitmapConstruct();
    ASSERT_TRUE(BitmapCreate(image, c.width, c.height, c.depth));
    EXPECT_EQ(c.depth, BitmapDepth(image));
    EXPECT_TRUE(image.LastError().empty());
    const Bytes file = BitmapData(image);
    ExpectHeader(file, c.width, c.height, c.depth);
    // Starting at 54 covers the colour table as well as the pixels, so a new image is zero
    // throughout.
    for (std::size_t at = 54; at < file.size(); ++at) ASSERT_EQ(0, file[at]) << "byte " << at;
    EXPECT_EQ(0u, BitmapGetPixel(image, c.width - 1, c.height - 1));
  }
}

TEST(BitmapCreate, RefusedRequestsLeaveNoImageAndAMessage) {
  struct Case { const char* name; int width, height, depth; };
  // 100000 x 100000 at 4 bytes per pixel is about 40 GB. INT_MAX x INT_MAX overflows any 64-bit
  // pixel count in bytes. INT_MAX pixels at 32 bits overflows a single row's size.
  const Case cases[] = {
      {"depth 0", 4, 4, 0},         {"depth 2", 4, 4, 2},          {"depth 15", 4, 4, 15},
      {"depth 48", 4, 4, 48},       {"depth -1", 4, 4, -1},        {"width 0", 0, 4, 24},
      {"negative width", -3, 4, 24}, {"height 0", 4, 0, 24},       {"negative height", 4, -4, 24},
      {"too many bytes", 100000, 100000, 32}, {"int max square", INT_MAX, INT_MAX, 1},
      {"wide row", INT_MAX, 2, 32}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BitmapImage image = BitmapConstruct();
    ASSERT_TRUE(BitmapCreate(image, 2, 2, 24));  // an earlier image must be discarded
    EXPECT_FALSE(BitmapCreate(image, c.width, c.height, c.depth));
    // A failed create leaves no image at all, not the 2 x 2 one made just before.
    EXPECT_EQ(-1, BitmapDepth(image));
    EXPECT_FALSE(image.LastError().empty());
    EXPECT_TRUE(BitmapData(image).empty());
  }
}

TEST(BitmapData, TwentyFourBitTileMatchesTheTileImageLayout) {
  BitmapImage image = BitmapConstruct();
  ASSERT_TRUE(BitmapCreate(image, 26, 30, 24));
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 26; ++x) BitmapSetPixel(image, x, y, 0x00FFFFFFu);
  // Bottom-up storage puts row 29 first in the file, at byte 54.
  BitmapSetPixel(image, 0, 29, 0x00112233u);  // first pixel of the bottom row
  BitmapSetPixel(image, 0, 0, 0x00445566u);   // first pixel of the top row
  const Bytes file = BitmapData(image);
  ASSERT_EQ(2454u, file.size());
  ExpectHeader(file, 26, 30, 24);
  // Bottom row first, each pixel blue, green, red (colour is 0x00BBGGRR).
  EXPECT_EQ(0x11, file[54]);
  EXPECT_EQ(0x22, file[55]);
  EXPECT_EQ(0x33, file[56]);
  // The second pixel of the stored bottom row is still white.
  EXPECT_EQ(0xFF, file[57]);
  // The top row (y = 0) is stored last: 54 + 29 * 80 = 2374.
  const std::size_t topRow = 54 + 29 * 80;
  EXPECT_EQ(0x44, file[topRow]);
  EXPECT_EQ(0x55, file[topRow + 1]);
  EXPECT_EQ(0x66, file[topRow + 2]);
  // 78 pixel bytes and 2 zero padding bytes per row, also after writing white.
  for (int row = 0; row < 30; ++row) {
    EXPECT_EQ(0, file[54 + row * 80 + 78]) << "row " << row;
    EXPECT_EQ(0, file[54 + row * 80 + 79]) << "row " << row;
  }
  EXPECT_EQ(0, file[132]);
  EXPECT_EQ(0, file[133]);
}

// Colours whose components survive 5-bit storage exactly: 8-bit values v
// with v == (v >> 3) << 3 | (v >> 3) >> 2.
const std::vector<std::uint32_t> kExactColours = {0x00000000u, 0x00FFFFFFu, 0x00084284u,
                                                  0x0084FF08u, 0x00FF0000u, 0x000000FFu};

TEST(BitmapRoundTrip, DirectColourDepthsKeepEveryPixel) {
  // For 0x84: 0x84 >> 3 = 16, 16 << 3 = 128, and 128 | (16 >> 2) = 132 = 0x84. The 16-bit round
  // trip therefore loses nothing.
  for (int depth : {16, 24, 32}) {
    SCOPED_TRACE(depth);
    const int width = 5, height = 3;
    BitmapImage image = BitmapConstruct();
    ASSERT_TRUE(BitmapCreate(image, width, height, depth));
    auto colourAt = [&](int x, int y) { return kExactColours[(x + y * width) % kExactColours.size()]; };
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) BitmapSetPixel(image, x, y, colourAt(x, y));
    BitmapImage loaded = BitmapConstruct();
    ASSERT_TRUE(BitmapLoad(loaded, BitmapData(image)));
    EXPECT_EQ(depth, BitmapDepth(loaded));
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) EXPECT_EQ(colourAt(x, y), BitmapGetPixel(loaded, x, y)) << x << "," << y;
    // A reloaded file saves to the same bytes, so saving and loading preserve the whole canonical
    // layout.
    EXPECT_EQ(BitmapData(image), BitmapData(loaded));
  }
}

TEST(BitmapSetPixel, SixteenBitStoresFiveBitsPerComponent) {
  struct Case { std::uint32_t written, read; };
  // Low three bits of each component are dropped; reading widens 5 bits
  // back to 8 so that 31 becomes 255.
  const Case cases[] = {{0x00FEFEFEu, 0x00FFFFFFu}, {0x00070707u, 0x00000000u},
                        {0x00808080u, 0x00848484u}, {0x000F1F2Fu, 0x00081829u}};
  BitmapImage image = BitmapConstruct();
  ASSERT_TRUE(BitmapCreate(image, 1, 1, 16));
  for (const Case& c : cases) {
    BitmapSetPixel(image, 0, 0, c.written);
    EXPECT_EQ(c.read, BitmapGetPixel(image, 0, 0)) << std::hex << c.written;
  }
}

TEST(BitmapRoundTrip, PalettisedDepthsMapThroughTheColourTable) {
  for (int depth : {1, 4, 8}) {
    SCOPED_TRACE(depth);
    const int entries = 1 << depth;
    BmpFields fields;
    fields.width = 11;  // odd width: rows end inside a byte for 1 and 4 bits
    fields.height = 3;
    fields.bitsPerPixel = static_cast<std::uint16_t>(depth);
    // Entry count equals 2^depth, so every index the pattern below produces exists in the table.
    fields.palette = DistinctPalette(entries);
    BitmapImage image = BitmapConstruct();
    ASSERT_TRUE(BitmapLoad(image, MakeBmp(fields))) << image.LastError();
    // Step 5 across and 3 down spreads the indices, so neighbouring pixels sharing a byte at 1 and
    // 4 bits hold different values.
    auto indexAt = [&](int x, int y) { return (x * 5 + y * 3) % entries; };
    for (int y = 0; y < fields.height; ++y)
      for (int x = 0; x < fields.width; ++x) BitmapSetPixel(image, x, y, PaletteColour(fields.palette, indexAt(x, y)));
    BitmapImage loaded = BitmapConstruct();
    ASSERT_TRUE(BitmapLoad(loaded, BitmapData(image)));
    for (int y = 0; y < fields.height; ++y)
      for (int x = 0; x < fields.width; ++x)
        EXPECT_EQ(PaletteColour(fields.palette, indexAt(x, y)), BitmapGetPixel(loaded, x, y)) << x << "," << y;
    EXPECT_EQ(BitmapData(image), BitmapData(loaded));
  }
}

TEST(BitmapSetPixel, PalettisedWritesChooseTheNearestEntry) {
  BmpFields fields;
  fields.width = 2;
  fields.height = 1;
  fields.bitsPerPixel = 4;
  // Entries: black, dark red, white, pure blue; the rest black.
  fields.palette = {0, 0, 0, 0, 0, 0, 0x80, 0, 0xFF, 0xFF, 0xFF, 0, 0xFF, 0, 0, 0};
  // Four used entries make the table 16 bytes in the file, and the loader pads it to the full 16
  // entries with black.
  fields.coloursUsed = 4;
  struct Case { std::uint32_t written, read; };
  // 0x90 red is 16 away from entry 1 and 144 away from black, so entry 1 wins.
  const Case cases[] = {{0x00000090u, 0x00000080u},   // near dark red
                        {0x00F0F0F0u, 0x00FFFFFFu},   // near white
                        {0x00E00010u, 0x00FF0000u},   // near blue (0x00BBGGRR)
                        {0x00101010u, 0x00000000u}};  // near black
  BitmapImage image = BitmapConstruct();
  ASSERT_TRUE(BitmapLoad(image, MakeBmp(fields))) << image.LastError();
  for (const Case& c : cases) {
    BitmapSetPixel(image, 1, 0, c.written);
    EXPECT_EQ(c.read, BitmapGetPixel(image, 1, 0)) << std::hex << c.written;
    // At 4 bits pixels 0 and 1 share one byte, so this checks that writing pixel 1 leaves pixel
    // 0's nibble alone.
    EXPECT_EQ(0u, BitmapGetPixel(image, 0, 0));
  }
}

TEST(BitmapCreate, PalettisedImagesStartWithAnAllBlackColourTable) {
  // New images keep every byte zero, the colour table included, so every
  // colour written lands on entry 0 and reads back black.
  for (int depth : {1, 4, 8}) {
    BitmapImage image = BitmapConstruct();
    ASSERT_TRUE(BitmapCreate(image, 3, 3, depth));
    BitmapSetPixel(image, 1, 1, 0x00FFFFFFu);
    EXPECT_EQ(0u, BitmapGetPixel(image, 1, 1)) << depth;
    const Bytes file = BitmapData(image);
    for (std::size_t at = 54; at < file.size(); ++at) ASSERT_EQ(0, file[at]) << depth << " byte " << at;
  }
}

TEST(BitmapPixels, OutsideTheImageReadsZeroAndWritesNothing) {
  struct Point { int x, y; };
  // Extreme coordinates such as INT_MIN and INT_MAX would overflow a byte offset computed before
  // the bounds check.
  const Point outside[] = {{-1, 0}, {0, -1}, {4, 0}, {0, 3}, {4, 3}, {INT_MIN, 0}, {0, INT_MAX}, {INT_MAX, INT_MIN}};
  for (int depth : {1, 4, 8, 16, 24, 32}) {
    SCOPED_TRACE(depth);
    BitmapImage image = BitmapConstruct();
    ASSERT_TRUE(BitmapCreate(image, 4, 3, depth));
    for (int y = 0; y < 3; ++y)
      for (int x = 0; x < 4; ++x) BitmapSetPixel(image, x, y, 0x00FFFFFFu);
    const Bytes before = BitmapData(image);
    for (const Point& p : outside) {
      EXPECT_EQ(0u, BitmapGetPixel(image, p.x, p.y)) << p.x << "," << p.y;
      BitmapSetPixel(image, p.x, p.y, 0x00123456u);
      // Every refused write must leave a message.
      EXPECT_FALSE(image.LastError().empty());
    }
    // No out-of-range write may touch any byte, padding included.
    EXPECT_EQ(before, BitmapData(image));
  }
}

// Whole rows for callers that copy instead of reading pixel by pixel: row y
// counted from the top is the file's stored row height - 1 - y, byte for
// byte, padding included.
TEST(BitmapRow, IsTheStoredRowCountedFromTheTop) {
  BitmapImage image = BitmapConstruct();
  EXPECT_EQ(nullptr, image.Row(0)) << "no image";
  ASSERT_TRUE(BitmapCreate(image, 3, 4, 24));
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 3; ++x) BitmapSetPixel(image, x, y, static_cast<std::uint32_t>(0x00100000 * x + 0x10 * y + 1));
  const Bytes file = BitmapData(image);
  const std::size_t stride = ExpectedStride(3, 24);
  for (int y = 0; y < 4; ++y) {
    SCOPED_TRACE(y);
    const std::uint8_t* row = image.Row(y);
    ASSERT_NE(nullptr, row);
    // Width 3 at 24 bits is 9 bytes padded to a 12-byte stride, and row y comes from stored row 3
    // - y.
    const std::size_t stored = 54 + static_cast<std::size_t>(3 - y) * stride;
    EXPECT_EQ(Bytes(file.begin() + stored, file.begin() + stored + stride), Bytes(row, row + stride));
    // Pixels are stored blue, green, red, so byte 2 is red.
    EXPECT_EQ(0x10 * y + 1, row[2]) << "red of the first pixel";
  }
  EXPECT_EQ(nullptr, image.Row(-1));
  EXPECT_EQ(nullptr, image.Row(4));
}

TEST(BitmapPixels, WithoutAnImageEverythingIsNeutral) {
  BitmapImage image = BitmapConstruct();
  EXPECT_EQ(-1, BitmapDepth(image));
  EXPECT_EQ(0u, BitmapGetPixel(image, 0, 0));
  BitmapSetPixel(image, 0, 0, 0x00FFFFFFu);
  EXPECT_FALSE(image.LastError().empty());
  EXPECT_TRUE(BitmapData(image).empty());

  ASSERT_TRUE(BitmapCreate(image, 2, 2, 24));
  BitmapDestroy(image);
  EXPECT_EQ(-1, BitmapDepth(image));
  EXPECT_TRUE(BitmapData(image).empty());
  // After destroy the image goes back to the same empty state as a new one.
  EXPECT_TRUE(BitmapCreate(image, 2, 2, 24));  // still usable after destroy
}

TEST(BitmapLoad, AcceptsUncompressedFilesWhateverTheirUntrustedFields) {
  struct Case { const char* name; BmpFields fields; };
  // Pixel bytes are filled with 0x5A, so the loaded pixel data is not all zero.
  auto with = [](auto change) { BmpFields s; s.pixelFill = 0x5A; change(s); return s; };
  const Case cases[] = {
      {"plain 24-bit", with([](BmpFields&) {})},
      {"file size field 0", with([](BmpFields& s) { s.fileSizeField = 0; })},
      {"file size field too large", with([](BmpFields& s) { s.fileSizeField = 0xFFFFFFFFu; })},
      {"trailing bytes", with([](BmpFields& s) { s.pixelBytesDelta = 17; })},
      {"gap before pixels", with([](BmpFields& s) { s.pixelOffset = 64; })},
      {"32-bit", with([](BmpFields& s) { s.bitsPerPixel = 32; })},
      {"16-bit", with([](BmpFields& s) { s.bitsPerPixel = 16; })},
      {"24-bit with an unused colour table", with([](BmpFields& s) { s.palette = DistinctPalette(2); s.coloursUsed = 2; })},
      {"8-bit, 3 colours used", with([](BmpFields& s) { s.bitsPerPixel = 8; s.palette = DistinctPalette(3); s.coloursUsed = 3; })},
      {"1-bit", with([](BmpFields& s) { s.bitsPerPixel = 1; s.palette = DistinctPalette(2); })},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BitmapImage image = BitmapConstruct();
    ASSERT_TRUE(BitmapLoad(image, MakeBmp(c.fields))) << image.LastError();
    EXPECT_TRUE(image.LastError().empty());
    EXPECT_EQ(c.fields.bitsPerPixel, BitmapDepth(image));
    EXPECT_EQ(c.fields.width, image.Width());
    EXPECT_EQ(c.fields.height, image.Height());
    // What is saved is the canonical layout, whatever the input looked like.
    ExpectHeader(BitmapData(image), c.fields.width, c.fields.height, c.fields.bitsPerPixel);
  }
}

TEST(BitmapLoad, ShortColourTableIsPaddedWithBlack) {
  BmpFields fields;
  fields.width = 3;
  fields.height = 1;
  fields.bitsPerPixel = 8;
  // Three entries fill only 12 of the 1024 table bytes.
  fields.palette = DistinctPalette(3);
  fields.coloursUsed = 3;
  fields.pixelFill = 2;  // every pixel index 2
  BitmapImage image = BitmapConstruct();
  ASSERT_TRUE(BitmapLoad(image, MakeBmp(fields)));
  EXPECT_EQ(PaletteColour(fields.palette, 2), BitmapGetPixel(image, 0, 0));
  // Writing a colour of entry 1 and reading it back proves entries keep their order.
  BitmapSetPixel(image, 1, 0, PaletteColour(fields.palette, 1));
  EXPECT_EQ(PaletteColour(fields.palette, 1), BitmapGetPixel(image, 1, 0));
  const Bytes file = BitmapData(image);
  // One row of 3 bytes is padded to 4, after the full 256-entry table.
  ASSERT_EQ(54u + 1024u + 4u, file.size());
  // Entries 3 to 255, bytes 66 to 1077, were padded with black.
  for (std::size_t at = 54 + 12; at < 54 + 1024; ++at) ASSERT_EQ(0, file[at]) << "palette byte " << at;
}

TEST(BitmapLoad, PaddingInTheFileIsClearedSoEqualPixelsGiveEqualBytes) {
  struct Case { int depth, width; };
  // Every case leaves unused bits somewhere: row padding (24 bits at width 26 gives 78 of 80
  // bytes), spare bits in the last byte at 1 and 4 bits, or the top byte of each 32-bit pixel.
  const Case cases[] = {{24, 26}, {24, 5}, {1, 11}, {4, 3}, {8, 3}, {16, 3}, {32, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.depth) + " bits, width " + std::to_string(c.width));
    BmpFields dirty;
    dirty.width = c.width;
    dirty.height = 2;
    dirty.bitsPerPixel = static_cast<std::uint16_t>(c.depth);
    if (c.depth <= 8) dirty.palette = DistinctPalette(1 << c.depth);
    dirty.pixelFill = 0xFF;  // padding, spare bits and unused pixel bits all set
    BitmapImage loaded = BitmapConstruct();
    ASSERT_TRUE(BitmapLoad(loaded, MakeBmp(dirty)));

    // The same pixels written into a fresh image with the same colour table.
    BmpFields clean = dirty;
    clean.pixelFill = 0;
    BitmapImage rebuilt = BitmapConstruct();
    ASSERT_TRUE(BitmapLoad(rebuilt, MakeBmp(clean)));
    for (int y = 0; y < 2; ++y)
      for (int x = 0; x < c.width; ++x) BitmapSetPixel(rebuilt, x, y, BitmapGetPixel(loaded, x, y));
    // Equal bytes mean the loader cleared every bit it does not use as pixel data.
    EXPECT_EQ(BitmapData(rebuilt), BitmapData(loaded));
  }
}

TEST(BitmapLoad, MalformedFilesLeaveNoImageAndAMessage) {
  struct Case { const char* name; Bytes file; };
  auto bmp = [](auto change) { BmpFields s; change(s); return MakeBmp(s); };
  // Patching writes raw header fields after MakeBmp, so a value can contradict the rest of the
  // file.
  auto patched = [](Bytes file, std::vector<std::pair<std::size_t, std::uint32_t>> fields) {
    for (const auto& field : fields) PutLe(file, field.first, field.second, 4);
    return file;
  };
  Bytes wrongMagic = bmp([](BmpFields&) {});
  wrongMagic[1] = 'A';
  Bytes headersOnly = bmp([](BmpFields&) {});
  // 54 bytes is a complete header with no pixel data after it.
  headersOnly.resize(54);
  Bytes shortHeader = bmp([](BmpFields&) {});
  shortHeader.resize(53);
  // Only the 40-byte info header, uncompressed data and bottom-up rows are accepted. A colour
  // count of 0x40000001 entries times 4 bytes wraps to 4 in 32 bits, and a pixel offset of
  // 0xFFFFFFF0 wraps when a size is added to it, so the size arithmetic must not wrap.
  const Case cases[] = {
      {"empty", {}},
      {"one byte short of the headers", shortHeader},
      {"headers without pixels", headersOnly},
      {"wrong magic", wrongMagic},
      {"core header size 12", bmp([](BmpFields& s) { s.infoSize = 12; })},
      {"info header size 124", bmp([](BmpFields& s) { s.infoSize = 124; })},
      {"info header size huge", bmp([](BmpFields& s) { s.infoSize = 0xFFFFFFF0u; })},
      {"planes 0", bmp([](BmpFields& s) { s.planes = 0; })},
      {"depth 2", bmp([](BmpFields& s) { s.bitsPerPixel = 2; })},
      {"depth 0", bmp([](BmpFields& s) { s.bitsPerPixel = 0; })},
      {"run-length 8", bmp([](BmpFields& s) { s.bitsPerPixel = 8; s.compression = 1; s.palette = DistinctPalette(256); })},
      {"run-length 4", bmp([](BmpFields& s) { s.bitsPerPixel = 4; s.compression = 2; s.palette = DistinctPalette(16); })},
      {"bit fields", bmp([](BmpFields& s) { s.bitsPerPixel = 32; s.compression = 3; })},
      {"embedded picture", bmp([](BmpFields& s) { s.compression = 5; })},
      {"top-down", bmp([](BmpFields& s) { s.height = -3; })},
      {"width 0", bmp([](BmpFields& s) { s.width = 0; })},
      {"negative width", bmp([](BmpFields& s) { s.width = -4; })},
      {"height 0", bmp([](BmpFields& s) { s.height = 0; })},
      {"pixels one byte short", bmp([](BmpFields& s) { s.pixelBytesDelta = -1; })},
      {"pixel offset inside the headers", bmp([](BmpFields& s) { s.pixelOffset = 20; })},
      {"pixel offset 0", bmp([](BmpFields& s) { s.pixelOffset = 0; })},
      {"pixel offset past the end", patched(bmp([](BmpFields&) {}), {{10, 0xFFFFFFF0u}})},
      {"pixel offset inside the colour table",
       bmp([](BmpFields& s) { s.bitsPerPixel = 8; s.palette = DistinctPalette(256); s.pixelOffset = 54 + 512; })},
      {"colour table larger than the depth allows",
       bmp([](BmpFields& s) { s.bitsPerPixel = 4; s.palette = DistinctPalette(16); s.coloursUsed = 17; })},
      {"colour count huge", bmp([](BmpFields& s) { s.bitsPerPixel = 8; s.coloursUsed = 0x40000001u; })},
      {"colour table missing from a short file",
       bmp([](BmpFields& s) { s.bitsPerPixel = 8; s.width = 1; s.height = 1; s.pixelOffset = 54; })},
      {"huge dimensions, tiny file", patched(bmp([](BmpFields&) {}), {{18, 0x7FFFFFFF}, {22, 0x7FFFFFFF}})},
      {"row size overflowing 32 bits", patched(bmp([](BmpFields&) {}), {{18, 0x40000000}, {22, 4}})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BitmapImage image = BitmapConstruct();
    ASSERT_TRUE(BitmapCreate(image, 3, 3, 24));  // must be discarded by the failed load
    EXPECT_FALSE(BitmapLoad(image, c.file));
    EXPECT_EQ(-1, BitmapDepth(image));
    EXPECT_FALSE(image.LastError().empty());
    // With no image left, reads return 0.
    EXPECT_EQ(0u, BitmapGetPixel(image, 0, 0));
    EXPECT_TRUE(BitmapData(image).empty());
  }
}

TEST(BitmapLoad, OversizedImagesAreRefusedBeforeAnyAllocation) {
  // Headers claiming 65536 x 65536 x 32 bits (16 GiB) with a file that is
  // honestly that short must be refused by size, not by a failed allocation.
  Bytes file = MakeBmp(BmpFields{});
  PutLe(file, 18, 65536, 4);
  PutLe(file, 22, 65536, 4);
  PutLe(file, 28, 32, 2);
  BitmapImage image = BitmapConstruct();
  EXPECT_FALSE(BitmapLoad(image, file));
  // The message must say "large", which tells this size refusal apart from a short-file error.
  EXPECT_NE(std::string::npos, image.LastError().find("large")) << image.LastError();
}

}  // namespace
