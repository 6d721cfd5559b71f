#include "automation/compressed_size_probe.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>

#include "runtime/compression.h"

namespace {

// A cell-sized image: uniform bytes with `changes` of them altered, so the
// compressed sizes spread around the limits asked about.
Bytes SpeckledImage(std::mt19937& random, int changes) {
  Bytes image(2454, static_cast<std::uint8_t>(random()));
  for (int i = 0; i < changes; ++i) image[random() % image.size()] = static_cast<std::uint8_t>(random());
  return image;
}

// A random motif of `length` bytes repeated over a cell-sized input: about
// as many distinct byte pairs as the motif is long, and it compresses to
// little more than the motif.
Bytes RepeatedMotif(std::mt19937& random, std::size_t length) {
  Bytes motif(length);
  for (auto& b : motif) b = static_cast<std::uint8_t>(random());
  Bytes input(2454);
  for (std::size_t i = 0; i < input.size(); ++i) input[i] = motif[i % length];
  return input;
}

TEST(CompressedSizeProbe, AnswersAsTheCompressionFacilityDoes) {
  std::mt19937 random(80);
  CompressedSizeProbe probe;  // one probe for every question: no state may leak
  int justBelow = 0, justAbove = 0;
  for (int i = 0; i < 4000; ++i) {
    Bytes input;
    if (i % 50 == 0)
      input = Bytes(random() % 4, 7);
    else if (i % 5 == 0)
      input = RepeatedMotif(random, 1 + random() % 800);
    else
      input = SpeckledImage(random, static_cast<int>(random() % 14));
    const std::size_t limit = i % 3 == 0 ? 80 : 1 + random() % 200;
    const std::size_t size = CompressData(input).size();
    ASSERT_EQ(size < limit, probe.Below(input, limit)) << "size " << size << ", limit " << limit << ", input " << i;
    if (size < limit && size + 4 >= limit) ++justBelow;
    if (size >= limit && size <= limit + 4) ++justAbove;
  }
  // The answers a byte either way of the limit decides were asked for.
  EXPECT_GT(justBelow, 50);
  EXPECT_GT(justAbove, 50);
}

TEST(CompressedSizeProbe, EmptyInputIsTheHeaderAlone) {
  CompressedSizeProbe probe;
  EXPECT_TRUE(probe.Below({}, 9));
  EXPECT_FALSE(probe.Below({}, 8));
}

}  // namespace
