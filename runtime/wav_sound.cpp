#include "runtime/wav_sound.h"

#include <climits>
#include <cstdint>
#include <cstring>

namespace {

std::uint32_t Read32(const Bytes& b, std::size_t at) {
  return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<std::uint32_t>(b[at + 3]) << 24);
}

std::uint16_t Read16(const Bytes& b, std::size_t at) { return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8)); }

bool TagAt(const Bytes& b, std::size_t at, const char* tag) { return std::memcmp(&b[at], tag, 4) == 0; }

constexpr std::uint16_t kPcmFormat = 1;
constexpr std::size_t kRiffHeaderSize = 12;
constexpr std::size_t kChunkHeaderSize = 8;
constexpr std::size_t kPcmFormatSize = 16;

}  // namespace

std::size_t WavSound::PieceSize(int piecesPerSecond) const {
  const std::size_t frame = static_cast<std::size_t>(blockAlign > 0 ? blockAlign : 1);
  const std::size_t pieces = static_cast<std::size_t>(piecesPerSecond > 0 ? piecesPerSecond : 1);
  const std::size_t bytes = static_cast<std::size_t>(BytesPerSecond()) / pieces;
  return bytes < frame ? frame : bytes - bytes % frame;
}

std::optional<WavSound> ReadWavSound(const Bytes& file) {
  if (file.size() < kRiffHeaderSize || !TagAt(file, 0, "RIFF") || !TagAt(file, 8, "WAVE")) return std::nullopt;
  WavSound sound;
  bool haveFormat = false;
  std::size_t at = kRiffHeaderSize;
  while (file.size() - at >= kChunkHeaderSize) {
    const std::size_t size = Read32(file, at + 4);
    const std::size_t body = at + kChunkHeaderSize;
    if (size > file.size() - body) return std::nullopt;
    if (TagAt(file, at, "fmt ")) {
      if (size < kPcmFormatSize || Read16(file, body) != kPcmFormat) return std::nullopt;
      sound.channels = Read16(file, body + 2);
      sound.samplesPerSecond = static_cast<int>(Read32(file, body + 4));
      sound.blockAlign = Read16(file, body + 12);
      sound.bitsPerSample = Read16(file, body + 14);
      // The byte rate is counted in an int (and handed to the device as one).
      const std::int64_t bytesPerSecond = static_cast<std::int64_t>(sound.samplesPerSecond) * sound.blockAlign;
      // Both factors reach 65535, so their product is counted wider than an
      // int: a wrapped product would let a nonsensical format pass.
      const std::int64_t bitsPerFrame = static_cast<std::int64_t>(sound.channels) * sound.bitsPerSample;
      haveFormat = sound.channels > 0 && sound.samplesPerSecond > 0 && sound.blockAlign > 0 &&
                   sound.bitsPerSample > 0 && std::int64_t{sound.blockAlign} * 8 >= bitsPerFrame &&
                   bytesPerSecond <= INT_MAX;
      if (!haveFormat) return std::nullopt;
    } else if (TagAt(file, at, "data")) {
      if (!haveFormat) return std::nullopt;
      sound.dataOffset = body;
      sound.dataSize = size - size % static_cast<std::size_t>(sound.blockAlign);
      if (sound.dataSize == 0) return std::nullopt;
      return sound;
    }
    // Chunks are padded to an even size. A pad byte missing at the very end
    // would put the next chunk one past the end: nothing follows then.
    const std::size_t next = body + size + (size & 1);
    if (next > file.size()) return std::nullopt;
    at = next;
  }
  return std::nullopt;
}
