// Seeded random mutations of small valid WAV files fed to ReadWavSound,
// beside the BMP reader's run. Under the address and undefined-behaviour
// sanitizers any out-of-bounds read or overflow aborts the run; the checks
// below catch a file that is accepted with samples it does not hold.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <cstring>
#include <vector>

#include "runtime/wav_sound.h"
#include "tests/runtime/file_mutator.h"
#include "tests/runtime/wav_fixture.h"

namespace {

constexpr int kIterations = 100000;

// A few frames each, so that a cut often lands on a chunk's edge.
std::vector<Bytes> SeedFiles() {
  std::vector<Bytes> seeds;
  WavFixture stereo;
  stereo.frames = 3;
  seeds.push_back(stereo.Make());
  WavFixture withChunk = stereo;
  withChunk.chunkBeforeData = "LIST";  // odd size, one pad byte
  seeds.push_back(withChunk.Make());
  WavFixture mono8;
  mono8.channels = 1;
  mono8.bitsPerSample = 8;
  mono8.frames = 5;
  seeds.push_back(mono8.Make());
  WavFixture partFrame;
  partFrame.channels = 1;
  partFrame.bitsPerSample = 24;
  partFrame.frames = 2;
  partFrame.extraDataBytes = 2;
  partFrame.chunkBeforeData = "junk";
  seeds.push_back(partFrame.Make());
  return seeds;
}

// The RIFF size, the "fmt " chunk's size and fields, and the sizes of the
// chunks after it (the first of them "data" or the extra chunk).
const std::vector<std::size_t> kWavFields = {4, 16, 20, 22, 24, 28, 32, 34, 40, 52};

std::uint32_t Get32(const Bytes& file, std::size_t at) {
  std::uint32_t value = 0;
  for (int i = 3; i >= 0; --i) value = value << 8 | file[at + i];
  return value;
}

TEST(WavReadFuzz, AcceptedFilesHoldTheSamplesTheyAnnounce) {
  const std::vector<Bytes> seeds = SeedFiles();
  FileMutator mutator(20261215u, kWavFields);
  int accepted = 0;
  for (int iteration = 0; iteration < kIterations; ++iteration) {
    Bytes file = seeds[mutator.Below(static_cast<std::uint32_t>(seeds.size()))];
    mutator.Mutate(file);

    const auto sound = ReadWavSound(file);
    if (!sound) continue;
    ++accepted;
    SCOPED_TRACE(iteration);
    // The samples lie inside the file, after a "data" chunk header whose
    // size covers them.
    ASSERT_GE(sound->dataOffset, 20u);
    ASSERT_LE(sound->dataOffset, file.size());
    ASSERT_LE(sound->dataSize, file.size() - sound->dataOffset);
    ASSERT_EQ(0, std::memcmp(&file[sound->dataOffset - 8], "data", 4));
    ASSERT_LE(sound->dataSize, Get32(file, sound->dataOffset - 4));
    // A format the device can be handed.
    ASSERT_GT(sound->channels, 0);
    ASSERT_GT(sound->bitsPerSample, 0);
    ASSERT_GT(sound->samplesPerSecond, 0);
    ASSERT_GT(sound->blockAlign, 0);
    ASSERT_GE(std::int64_t{sound->blockAlign} * 8, std::int64_t{sound->channels} * sound->bitsPerSample);
    ASSERT_LE(std::int64_t{sound->samplesPerSecond} * sound->blockAlign, INT_MAX);
    // Whole frames, in the file and in every piece for the device.
    const auto frame = static_cast<std::size_t>(sound->blockAlign);
    ASSERT_GT(sound->dataSize, 0u);
    ASSERT_EQ(0u, sound->dataSize % frame);
    const std::size_t piece = sound->PieceSize(4);
    ASSERT_GT(piece, 0u);
    ASSERT_EQ(0u, piece % frame);
  }
  // Enough files must get through for the checks above to mean something.
  EXPECT_GT(accepted, kIterations / 20);
}

}  // namespace
