#pragma once
// The empty-cell test asks only whether the data compression facility's
// result for a cell image would be shorter than a limit. This answers that
// question without the facility's cost per call: an image whose byte pairs
// prove that no compressor can get it under the limit is refused without
// compressing; any other is compressed by one zlib stream with the
// facility's settings that serves every image (reset, not rebuilt), and
// whose output stops as soon as it reaches the limit. Portable.
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "runtime/bytes.h"

struct z_stream_s;

class CompressedSizeProbe {
 public:
  CompressedSizeProbe();
  ~CompressedSizeProbe();
  CompressedSizeProbe(const CompressedSizeProbe&) = delete;
  CompressedSizeProbe& operator=(const CompressedSizeProbe&) = delete;

  // Exactly CompressData(input).size() < limit (header included; a failure
  // of the facility, an empty result, counts as shorter).
  bool Below(const Bytes& input, std::size_t limit);

 private:
  struct StreamDeleter {
    void operator()(z_stream_s* stream) const;
  };
  bool TooManyBytePairs(const Bytes& input, std::size_t limit);

  std::unique_ptr<z_stream_s, StreamDeleter> stream_;  // null when zlib could not start
  Bytes output_;
  std::array<std::uint64_t, 65536 / 64> pairsSeen_{};  // one bit per byte pair
};
