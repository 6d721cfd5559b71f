#pragma once
// The layout of a WAV file's PCM samples: the format from its "fmt " chunk
// and where its "data" chunk lies in the file. Portable.
#include <cstddef>
#include <cstdint>
#include <optional>

#include "runtime/bytes.h"

struct WavSound {
  int channels = 0;
  int samplesPerSecond = 0;
  int bitsPerSample = 0;
  int blockAlign = 0;      // bytes of one sample frame, all channels
  std::size_t dataOffset = 0;
  std::size_t dataSize = 0;  // whole frames only; a trailing part frame is left out

  int BytesPerSecond() const { return samplesPerSecond * blockAlign; }
  // The bytes of one piece handed to the device when it gets `piecesPerSecond`
  // pieces a second: whole frames, and at least one.
  std::size_t PieceSize(int piecesPerSecond) const;
};

// Reads a RIFF WAVE file of integer PCM samples (format 1). Anything else
// (another encoding, a chunk running past the end, no samples, a byte rate
// too large for an int) gives none.
std::optional<WavSound> ReadWavSound(const Bytes& file);
