#include "controls/picture.h"

#include <cstring>
#include <utility>

namespace {

// A stream over a movable block holding a copy of the bytes; the stream
// frees the block when it is released.
IStream* StreamOver(const Bytes& bytes) {
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, bytes.size());
  if (block == nullptr) return nullptr;
  void* data = GlobalLock(block);
  if (data == nullptr) {
    GlobalFree(block);
    return nullptr;
  }
  std::memcpy(data, bytes.data(), bytes.size());
  GlobalUnlock(block);
  IStream* stream = nullptr;
  if (FAILED(CreateStreamOnHGlobal(block, TRUE, &stream))) {
    GlobalFree(block);
    return nullptr;
  }
  return stream;
}

}  // namespace

Picture::Picture(const Bytes& encoded) {
  if (encoded.empty()) return;
  stream_ = StreamOver(encoded);
  if (stream_ == nullptr) return;
  GpImage* image = nullptr;
  if (GdipLoadImageFromStream(stream_, &image) == Gdiplus::Ok) image_.reset(image);
  if (!image_) Release();
}

Picture::Picture(Picture&& other) noexcept : stream_(std::exchange(other.stream_, nullptr)), image_(std::move(other.image_)) {}

Picture& Picture::operator=(Picture&& other) noexcept {
  if (this != &other) {
    Release();
    stream_ = std::exchange(other.stream_, nullptr);
    image_ = std::move(other.image_);
  }
  return *this;
}

Picture::~Picture() { Release(); }

void Picture::Release() {
  image_.reset();
  if (stream_ != nullptr) stream_->Release();
  stream_ = nullptr;
}

int Picture::Width() const {
  UINT width = 0;
  if (image_) GdipGetImageWidth(image_.get(), &width);
  return static_cast<int>(width);
}

int Picture::Height() const {
  UINT height = 0;
  if (image_) GdipGetImageHeight(image_.get(), &height);
  return static_cast<int>(height);
}

void DrawPicturePart(GpGraphics* graphics, const Picture& picture, const ControlRect& source,
                     const ControlRect& destination) {
  if (!picture || source.Empty() || destination.Empty()) return;
  // Edge pixels are repeated rather than blended with transparency when a
  // part is stretched.
  GpImageAttributes* raw = nullptr;
  GdipCreateImageAttributes(&raw);
  GpAttributesOwner attributes(raw);
  if (attributes) GdipSetImageAttributesWrapMode(attributes.get(), Gdiplus::WrapModeTileFlipXY, 0, FALSE);
  GdipDrawImageRectRectI(graphics, picture.Image(), destination.x, destination.y, destination.width,
                         destination.height, source.x, source.y, source.width, source.height, Gdiplus::UnitPixel,
                         attributes.get(), nullptr, nullptr);
}

void DrawPicture(GpGraphics* graphics, const Picture& picture, const ControlRect& destination) {
  DrawPicturePart(graphics, picture, ControlRect{0, 0, picture.Width(), picture.Height()}, destination);
}

void DrawPictureNineGrid(GpGraphics* graphics, const Picture& picture, GridMargins margins,
                         const ControlRect& destination) {
  const NineGrid grid = LayOutNineGrid(picture.Width(), picture.Height(), margins, destination.width, destination.height);
  for (int i = 0; i < grid.count; ++i) {
    const GridCell& cell = grid.cells[static_cast<std::size_t>(i)];
    ControlRect to = cell.destination;
    to.x += destination.x;
    to.y += destination.y;
    DrawPicturePart(graphics, picture, cell.source, to);
  }
}
