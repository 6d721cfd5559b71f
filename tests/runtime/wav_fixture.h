#pragma once
// WAV files made in the test: a RIFF header, a PCM "fmt " chunk, optional
// extra chunks and a "data" chunk.
#include <cstdint>
#include <string>

#include "runtime/bytes.h"

struct WavFixture {
  int formatTag = 1;
  int channels = 2;
  int samplesPerSecond = 16000;
  int bitsPerSample = 16;
  std::size_t frames = 100;
  std::string chunkBeforeData;  // tag of an extra chunk (3 bytes long) before "data"; empty for none
  std::size_t extraDataBytes = 0;

  Bytes Make() const {
    Bytes out;
    auto put32 = [&](std::uint32_t v) {
      for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    };
    auto put16 = [&](std::uint16_t v) {
      out.push_back(static_cast<std::uint8_t>(v));
      out.push_back(static_cast<std::uint8_t>(v >> 8));
    };
    auto tag = [&](const char* t) { out.insert(out.end(), t, t + 4); };
    const int blockAlign = channels * bitsPerSample / 8;
    const std::size_t dataSize = frames * static_cast<std::size_t>(blockAlign) + extraDataBytes;
    tag("RIFF");
    put32(0);  // filled in below
    tag("WAVE");
    tag("fmt ");
    put32(16);
    put16(static_cast<std::uint16_t>(formatTag));
    put16(static_cast<std::uint16_t>(channels));
    put32(static_cast<std::uint32_t>(samplesPerSecond));
    put32(static_cast<std::uint32_t>(samplesPerSecond * blockAlign));
    put16(static_cast<std::uint16_t>(blockAlign));
    put16(static_cast<std::uint16_t>(bitsPerSample));
    if (!chunkBeforeData.empty()) {
      tag(chunkBeforeData.c_str());
      put32(3);
      out.insert(out.end(), {1, 2, 3, 0});  // odd size: one pad byte
    }
    tag("data");
    put32(static_cast<std::uint32_t>(dataSize));
    for (std::size_t i = 0; i < dataSize; ++i) out.push_back(static_cast<std::uint8_t>(i * 7));
    const std::uint32_t riffSize = static_cast<std::uint32_t>(out.size() - 8);
    for (int i = 0; i < 4; ++i) out[4 + i] = static_cast<std::uint8_t>(riffSize >> (8 * i));
    return out;
  }
};
