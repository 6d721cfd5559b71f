#pragma once
// A picture decoded by GDI+ from the bytes of a PNG, JPEG, GIF or BMP file,
// kept with its own copy of those bytes (runtime/loaded_image.h), and the
// ways a control draws one.
#include <array>
#include <vector>

#include "controls/control_geometry.h"
#include "controls/gdiplus_objects.h"
#include "runtime/bytes.h"
#include "runtime/loaded_image.h"

class Picture {
 public:
  Picture() = default;
  // Empty when the bytes are not a picture GDI+ can decode.
  explicit Picture(const Bytes& encoded) : image_(LoadImageFromBytes(encoded)) {}

  GpImage* Image() const { return image_.get(); }
  explicit operator bool() const { return static_cast<bool>(image_); }
  int Width() const { return static_cast<int>(ImageWidth(image_.get())); }
  int Height() const { return static_cast<int>(ImageHeight(image_.get())); }

 private:
  LoadedImage image_;
};

// Decodes encoded[i] into pictures[i] for every picture given; the pictures
// past the end of encoded (and those that do not decode) stay empty.
template <std::size_t N>
void DecodePictures(std::array<Picture, N>& pictures, const std::vector<Bytes>& encoded) {
  for (std::size_t i = 0; i < N && i < encoded.size(); ++i) pictures[i] = Picture(encoded[i]);
}

// Draws part of a picture (source, in its pixels) over destination.
void DrawPicturePart(GpGraphics* graphics, const Picture& picture, const ControlRect& source,
                     const ControlRect& destination);
// Draws the whole picture stretched over destination.
void DrawPicture(GpGraphics* graphics, const Picture& picture, const ControlRect& destination);
// Draws the picture as a nine-grid over destination (see LayOutNineGrid).
void DrawPictureNineGrid(GpGraphics* graphics, const Picture& picture, GridMargins margins,
                         const ControlRect& destination);
