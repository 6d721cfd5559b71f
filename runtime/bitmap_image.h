#pragma once
// Bitmap image facility: an object holding at most one uncompressed
// device-independent bitmap. It reads and writes the bytes of BMP files and
// gives pixel access with y counted from the top. Failures never throw: they
// leave the object without an image, store a message and return neutral
// values (-1, 0, empty bytes).
#include <cstdint>
#include <string>

#include "runtime/bytes.h"

class BitmapImage {
 public:
  BitmapImage() = default;

  bool HasImage() const { return depth_ != 0; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  // Bits per pixel, or -1 without an image.
  int Depth() const { return HasImage() ? depth_ : -1; }
  // The message of the last failure; empty after a success.
  const std::string& LastError() const { return error_; }
  // The stored bytes of pixel row y, counted from the top, as the file
  // holds them (for 24 bits blue, green, red per pixel; padding zero); null
  // outside the image or without one. For callers that copy whole rows
  // instead of going pixel by pixel.
  const std::uint8_t* Row(int y) const {
    if (!HasImage() || y < 0 || y >= height_) return nullptr;
    return pixels_.data() + static_cast<std::size_t>(height_ - 1 - y) * RowStride();
  }

 private:
  friend void BitmapDestroy(BitmapImage&);
  friend bool BitmapCreate(BitmapImage&, int, int, int);
  friend bool BitmapLoad(BitmapImage&, const Bytes&);
  friend std::uint32_t BitmapGetPixel(const BitmapImage&, int, int);
  friend void BitmapSetPixel(BitmapImage&, int, int, std::uint32_t);
  friend Bytes BitmapData(const BitmapImage&);

  void Clear();
  void Fail(std::string message);
  std::size_t RowStride() const;

  int width_ = 0;
  int height_ = 0;
  int depth_ = 0;              // 0: no image
  Bytes palette_;              // colour table as stored in the file (BGRA quads)
  Bytes pixels_;               // bottom-up rows, each padded to 4 bytes
  std::string error_;
};

// An empty image object.
BitmapImage BitmapConstruct();
// Releases the object's image; the object stays usable.
void BitmapDestroy(BitmapImage& image);
// A new zero-filled image of depth 1, 4, 8, 16, 24 or 32, replacing the old
// one. Any other depth or a non-positive or oversized dimension leaves no
// image and returns false.
bool BitmapCreate(BitmapImage& image, int width, int height, int bitsPerPixel);
// Replaces the image by the one in the BMP file bytes; anything that is not
// an uncompressed bottom-up BMP with a 40-byte info header leaves no image.
bool BitmapLoad(BitmapImage& image, const Bytes& file);
// -1 without an image.
int BitmapDepth(const BitmapImage& image);
// Colour 0x00BBGGRR of pixel (x, y), y from the top; 0 outside the image.
std::uint32_t BitmapGetPixel(const BitmapImage& image, int x, int y);
// Writes pixel (x, y); nothing outside the image or without one.
void BitmapSetPixel(BitmapImage& image, int x, int y, std::uint32_t colour);
// The image as BMP file bytes (14-byte file header, 40-byte info header,
// colour table, bottom-up rows padded to 4 bytes); empty without an image.
Bytes BitmapData(const BitmapImage& image);
