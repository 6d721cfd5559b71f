// Seeded random mutations of valid BMP files fed to BitmapLoad. Under the
// address and undefined-behaviour sanitizers any out-of-bounds read or
// overflow aborts the run; the checks below catch loads that "succeed" with
// an inconsistent image.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "runtime/bitmap_image.h"
#include "tests/runtime/bmp_fixture.h"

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

class Mutator {
 public:
  explicit Mutator(std::uint32_t seed) : random_(seed) {}

  std::uint32_t Below(std::uint32_t limit) { return limit == 0 ? 0 : random_() % limit; }

  void Mutate(Bytes& file) {
    const std::uint32_t count = 1 + Below(4);
    for (std::uint32_t i = 0; i < count; ++i) {
      switch (Below(5)) {
        case 0:  // any byte, any value
          if (!file.empty()) file[Below(static_cast<std::uint32_t>(file.size()))] = static_cast<std::uint8_t>(random_());
          break;
        case 1:  // a header field set to a value that tends to break arithmetic
        case 2: {
          static const std::size_t kFields[] = {2, 10, 14, 18, 22, 28, 30, 34, 46};
          const std::size_t at = kFields[Below(sizeof kFields / sizeof kFields[0])];
          const std::uint32_t interesting[] = {0,          1,          0xFFFFFFFFu,     0x7FFFFFFFu,
                                               0x80000000u, 54,        40,              static_cast<std::uint32_t>(file.size()),
                                               0x10000u,   0x40000000u, static_cast<std::uint32_t>(random_()), Below(300)};
          if (at + 4 <= file.size()) PutLe(file, at, interesting[Below(sizeof interesting / sizeof interesting[0])], 4);
          break;
        }
        case 3:  // truncate
          file.resize(Below(static_cast<std::uint32_t>(file.size()) + 1));
          break;
        default:  // extend
          file.resize(file.size() + Below(64), static_cast<std::uint8_t>(random_()));
          break;
      }
    }
  }

 private:
  std::mt19937 random_;
};

TEST(BitmapLoadFuzz, MutatedFilesNeverBreakTheImageInvariants) {
  const std::vector<Bytes> seeds = SeedFiles();
  Mutator mutator(20261214u);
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
