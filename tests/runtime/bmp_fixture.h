#pragma once
// Builds BMP file bytes field by field, independently of the bitmap facility,
// so tests can hand it well-formed and deliberately broken files.
#include <cstdint>
#include <optional>

#include "runtime/bytes.h"

struct BmpFields {
  std::int32_t width = 4;
  std::int32_t height = 3;
  std::uint16_t bitsPerPixel = 24;
  std::uint16_t planes = 1;
  std::uint32_t compression = 0;
  std::uint32_t infoSize = 40;
  std::uint32_t coloursUsed = 0;
  Bytes palette;                            // BGRA quads written after the info header
  std::optional<std::uint32_t> pixelOffset;  // default: 54 + palette size
  std::optional<std::uint32_t> fileSizeField;
  std::uint8_t pixelFill = 0;               // every pixel and padding byte
  long pixelBytesDelta = 0;                 // added to the exact pixel byte count
};

inline void PutLe(Bytes& b, std::size_t at, std::uint32_t value, int size) {
  for (int i = 0; i < size; ++i) b[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

inline std::uint32_t GetLe(const Bytes& b, std::size_t at, int size) {
  std::uint32_t value = 0;
  for (int i = size - 1; i >= 0; --i) value = value << 8 | b[at + i];
  return value;
}

inline std::size_t ExpectedStride(long width, int bitsPerPixel) {
  return static_cast<std::size_t>((width * bitsPerPixel + 31) / 32 * 4);
}

inline Bytes MakeBmp(const BmpFields& fields) {
  const long rows = fields.height < 0 ? -static_cast<long>(fields.height) : fields.height;
  const long width = fields.width < 0 ? 0 : fields.width;
  const long pixelBytes =
      static_cast<long>(ExpectedStride(width, fields.bitsPerPixel)) * rows + fields.pixelBytesDelta;
  const std::uint32_t offset =
      fields.pixelOffset.value_or(static_cast<std::uint32_t>(54 + fields.palette.size()));
  const std::size_t headerEnd = 54 + fields.palette.size();
  const std::size_t pixelStart = offset > headerEnd ? offset : headerEnd;
  Bytes file(pixelStart + static_cast<std::size_t>(pixelBytes > 0 ? pixelBytes : 0), 0);
  file[0] = 'B';
  file[1] = 'M';
  PutLe(file, 2, fields.fileSizeField.value_or(static_cast<std::uint32_t>(file.size())), 4);
  PutLe(file, 10, offset, 4);
  PutLe(file, 14, fields.infoSize, 4);
  PutLe(file, 18, static_cast<std::uint32_t>(fields.width), 4);
  PutLe(file, 22, static_cast<std::uint32_t>(fields.height), 4);
  PutLe(file, 26, fields.planes, 2);
  PutLe(file, 28, fields.bitsPerPixel, 2);
  PutLe(file, 30, fields.compression, 4);
  PutLe(file, 46, fields.coloursUsed, 4);
  for (std::size_t i = 0; i < fields.palette.size(); ++i) file[54 + i] = fields.palette[i];
  for (std::size_t i = pixelStart; i < file.size(); ++i) file[i] = fields.pixelFill;
  return file;
}

// A palette of `entries` distinct colours, entry i = (blue i*3, green 255-i, red i*7 mod 256).
inline Bytes DistinctPalette(int entries) {
  Bytes palette;
  for (int i = 0; i < entries; ++i) {
    palette.push_back(static_cast<std::uint8_t>(i * 3));
    palette.push_back(static_cast<std::uint8_t>(255 - i));
    palette.push_back(static_cast<std::uint8_t>(i * 7));
    palette.push_back(0);
  }
  return palette;
}

inline std::uint32_t PaletteColour(const Bytes& palette, int index) {
  const std::size_t at = static_cast<std::size_t>(index) * 4;
  return static_cast<std::uint32_t>(palette[at]) << 16 | palette[at + 1] << 8 | palette[at + 2];
}
