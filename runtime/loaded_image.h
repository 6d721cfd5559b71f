#pragma once
// Pictures decoded by GDI+ from bytes held in memory, for the skinned
// window module and the controls alike. GDI+ reads an image's encoded bytes
// lazily (the frames of a GIF, for one), so the global memory block holding
// them lives as long as the image: LoadedImage keeps the two together and
// releases the image before its memory. Windows only.
#include "runtime/bytes.h"
#include "runtime/gdiplus_owners.h"

class LoadedImage {
 public:
  LoadedImage() = default;
  LoadedImage(ImagePtr image, GlobalMemoryPtr memory) : memory_(std::move(memory)), image_(std::move(image)) {}
  LoadedImage(LoadedImage&&) = default;
  LoadedImage& operator=(LoadedImage&& other) noexcept {
    if (this == &other) return *this;  // reset() would dispose the image kept
    reset();
    memory_ = std::move(other.memory_);
    image_ = std::move(other.image_);
    return *this;
  }
  ~LoadedImage() { reset(); }

  GpImage* get() const { return image_.get(); }
  HGLOBAL memory() const { return memory_.get(); }
  explicit operator bool() const { return image_ != nullptr; }

  // Disposes the image, then frees its memory.
  void reset() {
    image_.reset();
    memory_.reset();
  }

 private:
  GlobalMemoryPtr memory_;
  ImagePtr image_;
};

// Decodes bytes of an encoded picture (PNG, JPEG, GIF, BMP...). With
// withPngSignature the 8-byte PNG signature is put in front of the bytes
// first (pictures stored without it). An empty result when the bytes cannot
// be stored or decoded; nothing stays allocated then.
LoadedImage LoadImageFromBytes(const Bytes& bytes, bool withPngSignature = false);

// Releases an image and its memory; an empty image is left alone.
void DisposeImage(LoadedImage& image);

// The image's size in pixels; 0 for a null image.
unsigned ImageWidth(GpImage* image);
unsigned ImageHeight(GpImage* image);
