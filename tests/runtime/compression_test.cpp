#include "runtime/compression.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>

namespace {

std::uint32_t ReadLittleEndian32(const Bytes& b, std::size_t at) {
  return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}

Bytes Inflate(const Bytes& compressed, std::size_t expectedSize) {
  Bytes out(expectedSize);
  uLongf size = static_cast<uLongf>(out.size());
  EXPECT_EQ(Z_OK, uncompress(out.data(), &size, compressed.data() + 8,
                             static_cast<uLong>(compressed.size() - 8)));
  out.resize(size);
  return out;
}

TEST(CompressData, EmptyInputGivesTheHeaderAlone) {
  const Bytes out = CompressData({});
  ASSERT_EQ(8u, out.size());
  EXPECT_EQ(0x033E0F0Du, ReadLittleEndian32(out, 0));
  EXPECT_EQ(0u, ReadLittleEndian32(out, 4));
}

TEST(CompressData, HeaderCarriesLengthAndStreamRoundTrips) {
  struct Case { const char* name; Bytes input; };
  Bytes uniform(2454, 0x7F);
  Bytes noisy(2454);
  std::uint32_t seed = 12345;
  for (auto& b : noisy) { seed = seed * 1103515245u + 12345u; b = static_cast<std::uint8_t>(seed >> 16); }
  const Case cases[] = {{"one byte", {0x42}}, {"uniform tile", uniform}, {"noise", noisy}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Bytes out = CompressData(c.input);
    ASSERT_GT(out.size(), 8u);
    EXPECT_EQ(0x033E0F0Du, ReadLittleEndian32(out, 0));
    EXPECT_EQ(c.input.size(), ReadLittleEndian32(out, 4));
    EXPECT_EQ(c.input, Inflate(out, c.input.size()));
  }
}

TEST(CompressData, StreamIsZlibLevelSixWithDefaultWindow) {
  const Bytes out = CompressData(Bytes(100, 1));
  ASSERT_GT(out.size(), 10u);
  // zlib header: CMF 0x78 is deflate with a 32 KiB window; FLEVEL 2 in FLG
  // is what zlib writes for level 6 (the default level).
  EXPECT_EQ(0x78, out[8]);
  EXPECT_EQ(2, out[9] >> 6);
}

TEST(CompressData, UniformTileCompressesBelowTheEmptyCellThreshold) {
  // A single-colour 26 x 30 tile image is what the recogniser treats as
  // empty: its compressed form must stay under 80 bytes.
  Bytes tile(2454, 0);
  for (std::size_t i = 54; i < tile.size(); ++i) tile[i] = 0x40;
  EXPECT_LT(CompressData(tile).size(), 80u);
}

}  // namespace
