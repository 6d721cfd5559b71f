// Seeded random mutations of valid BMP files fed to BitmapLoad. Under the
// address and undefined-behaviour sanitizers any out-of-bounds read or
// overflow aborts the run; the checks below catch loads that "succeed" with
// an inconsistent image.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "runtime/bitmap_image.h"
#include "tests/runtime/bmp_fixture.h"
#include "tests/runtime/file_mutator.h"

namespace {

constexpr int kIterations = 300000;

std::vector<Bytes> SeedFiles() {
  std::vector<Bytes> seeds;
  for (int depth : {1, 4, 8, 16, 24, 32}) {
    BmpFields fields;
    fields.width = 7;
    fields.height = 5;
    fields.bitsPerPixel = static_cast<std::uint16_t>(depth);
    if (depth <= 8) fields.palette = DistinctPalette(1 << depth);
    fields.pixelFill = 0xA5;
    seeds.push_back(MakeBmp(fields));
  }
  BmpFields shortTable;
  shortTable.bitsPerPixel = 8;
  shortTable.palette = DistinctPalette(5);
  shortTable.coloursUsed = 5;
  seeds.push_back(MakeBmp(shortTable));
  return seeds;
}

// The file size and offset fields of the file header, and the info header's
// size, dimensions, planes and depth, compression, image size and colour
// count.
const std::vector<std::size_t> kBmpFields = {2, 10, 14, 18, 22, 28, 30, 34, 46};

TEST(BitmapLoadFuzz, MutatedFilesNeverBreakTheImageInvariants) {
  const std::vector<Bytes> seeds = SeedFiles();
  FileMutator mutator(20261214u, kBmpFields);
  int accepted = 0;
  for (int iteration = 0; iteration < kIterations; ++iteration) {
    Bytes file = seeds[mutator.Below(static_cast<std::uint32_t>(seeds.size()))];
    mutator.Mutate(file);

    BitmapImage image = BitmapConstruct();
    const bool loaded = BitmapLoad(image, file);
    if (!loaded) {
      ASSERT_EQ(-1, BitmapDepth(image)) << "iteration " << iteration;
      ASSERT_FALSE(image.LastError().empty()) << "iteration " << iteration;
      ASSERT_TRUE(BitmapData(image).empty()) << "iteration " << iteration;
      continue;
    }
    ++accepted;
    const int depth = BitmapDepth(image);
    const Bytes saved = BitmapData(image);
    const std::size_t paletteBytes = depth <= 8 ? (std::size_t{4} << depth) : 0;
    ASSERT_EQ(54 + paletteBytes + ExpectedStride(image.Width(), depth) * static_cast<std::size_t>(image.Height()),
              saved.size())
        << "iteration " << iteration;
    ASSERT_LE(saved.size(), file.size() + 1024) << "an image cannot outgrow its file by more than a colour table";

    BitmapImage reloaded = BitmapConstruct();
    ASSERT_TRUE(BitmapLoad(reloaded, saved)) << "iteration " << iteration << ": " << reloaded.LastError();
    ASSERT_EQ(saved, BitmapData(reloaded)) << "iteration " << iteration;
    if (static_cast<long long>(image.Width()) * image.Height() <= 4096) {
      for (int y = -1; y <= image.Height(); ++y)
        for (int x = -1; x <= image.Width(); ++x)
          ASSERT_EQ(BitmapGetPixel(image, x, y), BitmapGetPixel(reloaded, x, y)) << "iteration " << iteration;
    }
    BitmapSetPixel(reloaded, image.Width() - 1, 0, 0x00FFFFFFu);
    BitmapSetPixel(reloaded, 0, image.Height() - 1, 0x00FFFFFFu);
  }
  // The mutations must leave enough files loadable for the checks above to
  // mean something.
  EXPECT_GT(accepted, kIterations / 20);
}

}  // namespace
