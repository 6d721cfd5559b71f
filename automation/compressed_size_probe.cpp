#include "automation/compressed_size_probe.h"

#include <zlib.h>

#include "runtime/compression.h"

namespace {

// The data compression facility's settings and header.
constexpr int kLevel = 6;
constexpr int kWindowBits = 15;
constexpr int kMemoryLevel = 8;
constexpr std::size_t kHeader = 8;
// Around the compressed data: zlib's two-byte header and its four-byte
// checksum.
constexpr std::size_t kZlibFrame = 2 + 4;

}  // namespace

void CompressedSizeProbe::StreamDeleter::operator()(z_stream_s* stream) const {
  deflateEnd(stream);
  delete stream;
}

CompressedSizeProbe::CompressedSizeProbe() {
  auto stream = std::make_unique<z_stream>();
  if (deflateInit2(stream.get(), kLevel, Z_DEFLATED, kWindowBits, kMemoryLevel, Z_DEFAULT_STRATEGY) == Z_OK)
    stream_.reset(stream.release());
}

CompressedSizeProbe::~CompressedSizeProbe() = default;

// Any compressor of the zlib format, zlib's own whatever its version, codes
// the input as a sequence of phrases, each a literal byte or a copy of
// earlier bytes, and spends at least one bit on each. A pair of adjacent
// bytes seen for the first time cannot lie inside a copy (its copy would be
// an earlier occurrence), so a new phrase begins at its second byte: there
// are more phrases than distinct byte pairs. When those alone need more
// bits than the limit leaves for the compressed data, the result is no
// shorter than the limit, and nothing need be compressed to say so. Tile
// pictures have far more distinct pairs than that; empty cells a handful.
bool CompressedSizeProbe::TooManyBytePairs(const Bytes& input, std::size_t limit) {
  if (limit <= kHeader + kZlibFrame + 1) return false;
  const std::size_t bitsLeft = 8 * (limit - 1 - kHeader - kZlibFrame);
  pairsSeen_.fill(0);
  std::size_t distinct = 0;
  for (std::size_t i = 0; i + 1 < input.size(); ++i) {
    const unsigned pair = static_cast<unsigned>(input[i]) << 8 | input[i + 1];
    std::uint64_t& word = pairsSeen_[pair / 64];
    const std::uint64_t bit = std::uint64_t{1} << (pair % 64);
    if (word & bit) continue;
    word |= bit;
    if (++distinct > bitsLeft) return true;
  }
  return false;
}

bool CompressedSizeProbe::Below(const Bytes& input, std::size_t limit) {
  // Cases where the stream has nothing to say, or could not be made: the
  // facility itself answers, so the answer is the same by definition.
  if (!stream_ || input.empty() || limit <= kHeader || input.size() > 0xFFFFFFFFu)
    return CompressData(input).size() < limit;

  if (TooManyBytePairs(input, limit)) return false;

  // The stream after the header is shorter than `room` bytes exactly when
  // zlib finishes it within `room` bytes with some left over. The output is
  // the same whatever room deflate is given, so a stream that fills the
  // room is no shorter, and is not finished.
  const std::size_t room = limit - kHeader;
  if (output_.size() < room) output_.resize(room);
  z_stream& stream = *stream_;
  if (deflateReset(&stream) != Z_OK) return CompressData(input).size() < limit;
  stream.next_in = const_cast<Bytef*>(input.data());
  stream.avail_in = static_cast<uInt>(input.size());
  stream.next_out = output_.data();
  stream.avail_out = static_cast<uInt>(room);
  const int status = deflate(&stream, Z_FINISH);
  if (status == Z_STREAM_END) return stream.total_out < room;
  if (status == Z_OK && stream.avail_out == 0) return false;
  return CompressData(input).size() < limit;
}
