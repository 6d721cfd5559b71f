#include "runtime/wav_sound.h"

#include <gtest/gtest.h>

#include "tests/runtime/wav_fixture.h"

namespace {

TEST(ReadWavSound, ReadsTheFormatAndFindsTheSamples) {
  WavFixture fixture;
  fixture.frames = 400;
  fixture.chunkBeforeData = "LIST";
  const Bytes file = fixture.Make();
  const auto sound = ReadWavSound(file);
  ASSERT_TRUE(sound.has_value());
  EXPECT_EQ(2, sound->channels);
  EXPECT_EQ(16000, sound->samplesPerSecond);
  EXPECT_EQ(16, sound->bitsPerSample);
  EXPECT_EQ(4, sound->blockAlign);
  EXPECT_EQ(64000, sound->BytesPerSecond());
  // 12 RIFF + 24 fmt + 12 LIST (3 bytes padded to 4) + 8 data header.
  EXPECT_EQ(56u, sound->dataOffset);
  EXPECT_EQ(1600u, sound->dataSize);
}

TEST(ReadWavSound, LeavesOutATrailingPartFrame) {
  WavFixture fixture;
  fixture.frames = 10;
  fixture.extraDataBytes = 3;
  const auto sound = ReadWavSound(fixture.Make());
  ASSERT_TRUE(sound.has_value());
  EXPECT_EQ(40u, sound->dataSize);
}

TEST(ReadWavSound, RefusesWhatCannotBePlayed) {
  struct Case {
    const char* name;
    Bytes file;
  };
  WavFixture compressed;
  compressed.formatTag = 2;
  WavFixture silent;
  silent.frames = 0;
  Bytes truncated = WavFixture().Make();
  truncated.resize(truncated.size() - 1);
  Bytes notWave = WavFixture().Make();
  notWave[8] = 'X';
  const Bytes whole = WavFixture().Make();
  const Bytes headerAlone(whole.begin(), whole.begin() + 12);
  WavFixture noChannels;
  noChannels.channels = 0;
  // 0x7FFFFFFF samples a second of 4-byte frames: a byte rate no int holds.
  Bytes hugeRate = WavFixture().Make();
  for (int i = 0; i < 4; ++i) hugeRate[24 + i] = i == 3 ? 0x7F : 0xFF;
  // 65535 channels of 65535 bits in a 4-byte frame: a product beyond an int.
  Bytes hugeFrame = WavFixture().Make();
  for (std::size_t at : {22, 23, 34, 35}) hugeFrame[at] = 0xFF;
  // An extra chunk of 3 bytes right after the format, its pad byte missing
  // at the end of the file (12 RIFF + 24 fmt + 11 = 47 bytes): the next
  // chunk would start one past the end.
  WavFixture withChunk;
  withChunk.chunkBeforeData = "LIST";
  const Bytes chunked = withChunk.Make();
  const Bytes padMissing(chunked.begin(), chunked.begin() + 47);
  // The same cut made by shrinking the whole file: the storage beyond the
  // end still holds the "data" chunk that followed, which must not be read.
  Bytes padMissingDataBeyond = chunked;
  padMissingDataBeyond.resize(47);
  const Case cases[] = {
      {"empty", Bytes()},
      {"not a WAVE file", notWave},
      {"not PCM", compressed.Make()},
      {"no samples", silent.Make()},
      {"data chunk runs past the end", truncated},
      {"no channels", noChannels.Make()},
      {"header alone", headerAlone},
      {"byte rate beyond an int", hugeRate},
      {"channels times bits beyond an int", hugeFrame},
      {"pad byte missing at the end", padMissing},
      {"pad byte missing, data chunk beyond the end", padMissingDataBeyond},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(ReadWavSound(c.file).has_value());
  }
}

TEST(WavSound, PiecesAreWholeFramesAndNeverEmpty) {
  const struct {
    int samplesPerSecond, blockAlign, piecesPerSecond;
    std::size_t size;
  } cases[] = {
      {16000, 4, 4, 16000},  // the program's music: a quarter of a second
      {10, 6, 4, 12},        // 15 bytes a piece, cut to whole frames
      {1, 4, 4, 4},          // less than a frame a piece: one frame
      {44100, 4, 0, 176400}, // no pieces a second counts as one
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.samplesPerSecond);
    WavSound sound;
    sound.samplesPerSecond = c.samplesPerSecond;
    sound.blockAlign = c.blockAlign;
    EXPECT_EQ(c.size, sound.PieceSize(c.piecesPerSecond));
  }
}

}  // namespace
