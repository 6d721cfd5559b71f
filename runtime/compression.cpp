/*
 * Compresses a byte buffer into a container made of an 8-byte header (a fixed tag, then the input
 * length) followed by a zlib stream produced in a single deflate call. Any failure gives empty
 * bytes.
 */
#include "runtime/compression.h"

#include <zlib.h>

#include <cstring>

namespace {

constexpr std::uint32_t kCompressionMagic = 0x033E0F0D;
constexpr int kLevel = 6;
constexpr int kWindowBits = 15;
constexpr int kMemoryLevel = 8;

void PutLittleEndian32(Bytes& out, std::size_t at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) out[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

}  // namespace

Bytes CompressData(const Bytes& input) {
  constexpr std::size_t kHeader = 8;
  // The length field has 32 bits, so a longer input cannot be described and gives empty bytes.
  if (input.size() > 0xFFFFFFFFu) return {};

  Bytes out(kHeader);
  PutLittleEndian32(out, 0, kCompressionMagic);
  PutLittleEndian32(out, 4, static_cast<std::uint32_t>(input.size()));
  if (input.empty()) return out;

  z_stream stream;
  std::memset(&stream, 0, sizeof stream);
  // 15 window bits select the zlib format, with its header and Adler-32 trailer, rather than raw
  // deflate.
  if (deflateInit2(&stream, kLevel, Z_DEFLATED, kWindowBits, kMemoryLevel, Z_DEFAULT_STRATEGY) != Z_OK)
    return {};

  // deflateBound is the worst-case output size, so one Z_FINISH call into a buffer this large can
  // complete the stream.
  const uLong bound = deflateBound(&stream, static_cast<uLong>(input.size()));
  out.resize(kHeader + bound);
  stream.next_in = const_cast<Bytef*>(input.data());
  stream.avail_in = static_cast<uInt>(input.size());
  stream.next_out = out.data() + kHeader;
  stream.avail_out = static_cast<uInt>(bound);

  const int status = deflate(&stream, Z_FINISH);
  const std::size_t produced = stream.total_out;
  deflateEnd(&stream);
  // Any status other than Z_STREAM_END means the stream is incomplete; the stream's memory was
  // already freed above.
  if (status != Z_STREAM_END) return {};

  // Shrinks the buffer from the bound to what deflate actually wrote.
  out.resize(kHeader + produced);
  return out;
}
