/*
 * Copies encoded picture bytes into a fixed global block, optionally after the PNG signature, and
 * opens a stream on that block. GDI+ decodes the stream, and the image and block are returned
 * together. The size helpers read dimensions through GDI+.
 */
#include "runtime/loaded_image.h"

#include <cstring>

namespace {

constexpr unsigned char kPngSignature[8] = {0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A};

}  // namespace

LoadedImage LoadImageFromBytes(const Bytes& bytes, bool withPngSignature) {
  const size_t prefix = withPngSignature ? sizeof kPngSignature : 0;
  const size_t size = bytes.size() + prefix;
  // Empty input yields an empty image before anything is allocated.
  if (bytes.empty()) return LoadedImage();

  // For 100 bytes with the signature, size is 108: the signature fills offsets 0 to 7 and the data
  // starts at 8.
  GlobalMemoryPtr memory(GlobalAlloc(GMEM_FIXED, size));
  if (!memory) return LoadedImage();
  void* block = GlobalLock(memory.get());
  if (block == nullptr) return LoadedImage();
  auto* out = static_cast<unsigned char*>(block);
  if (prefix != 0) std::memcpy(out, kPngSignature, prefix);
  std::memcpy(out + prefix, bytes.data(), bytes.size());
  GlobalUnlock(memory.get());

  // The stream does not own the block; GDI+ holds its own reference to the
  // stream while the image lives, so ours is released here.
  IStream* rawStream = nullptr;
  if (FAILED(CreateStreamOnHGlobal(memory.get(), FALSE, &rawStream))) return LoadedImage();
  ComPtr<IStream> stream(rawStream);

  GpImage* rawImage = nullptr;
  // Any failure returns early, and the owners free the stream and the block.
  if (!GdipOk(GdipLoadImageFromStream(stream.get(), &rawImage)) || rawImage == nullptr) return LoadedImage();
  return LoadedImage(ImagePtr(rawImage), std::move(memory));
}

void DisposeImage(LoadedImage& image) { image.reset(); }

unsigned ImageWidth(GpImage* image) {
  UINT width = 0;
  if (image == nullptr || !GdipOk(GdipGetImageWidth(image, &width))) return 0;
  return width;
}

unsigned ImageHeight(GpImage* image) {
  UINT height = 0;
  if (image == nullptr || !GdipOk(GdipGetImageHeight(image, &height))) return 0;
  return height;
}
