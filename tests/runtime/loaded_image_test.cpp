// Pictures decoded from bytes in memory: every kind the program shows, the
// PNG signature put back on request, nothing kept when decoding fails, and
// the image released before its memory.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "runtime/loaded_image.h"
#include "tests/skin/support/test_canvas.h"

namespace {

// Encodes a w x h bitmap, left half red and right half blue, with the
// GDI+ encoder of the given MIME type.
Bytes EncodedTestPicture(const wchar_t* mimeType, int w, int h) {
  // The canvas is cleared to opaque blue (0xFF0000FF), then the left w / 2 columns are filled red;
  // for w = 16 that makes columns 0 to 7 red.
  PargbCanvas canvas(w, h);
  GdipGraphicsClear(canvas.graphics.get(), 0xFF0000FF);
  GpSolidFill* red = nullptr;
  GdipCreateSolidFill(0xFFFF0000, &red);
  BrushPtr ownedRed = AdoptBrush(red);
  GdipFillRectangleI(canvas.graphics.get(), red, 0, 0, w / 2, h);
  // Flushing before the save makes sure the drawing is in the bitmap.
  GdipFlush(canvas.graphics.get(), Gdiplus::FlushIntentionSync);

  UINT count = 0, size = 0;
  // The size counts bytes, not entries: the buffer holds the ImageCodecInfo array together with
  // the strings its entries point to.
  GdipGetImageEncodersSize(&count, &size);
  std::vector<unsigned char> buffer(size);
  auto* codecs = reinterpret_cast<Gdiplus::ImageCodecInfo*>(buffer.data());
  GdipGetImageEncoders(count, size, codecs);
  const CLSID* encoder = nullptr;
  for (UINT i = 0; i < count; ++i) {
    if (std::wstring(codecs[i].MimeType) == mimeType) encoder = &codecs[i].Clsid;
  }
  // With no encoder for the MIME type, an empty Bytes comes back, and the tests report it as a
  // missing encoder.
  if (encoder == nullptr) return Bytes();

  IStream* raw = nullptr;
  // A null HGLOBAL makes the stream allocate growable memory; TRUE frees that memory when the
  // stream is released.
  CreateStreamOnHGlobal(nullptr, TRUE, &raw);
  ComPtr<IStream> stream(raw);
  if (!GdipOk(GdipSaveImageToStream(canvas.bitmap.get(), stream.get(), encoder, nullptr))) return Bytes();
  HGLOBAL memory = nullptr;
  GetHGlobalFromStream(stream.get(), &memory);
  STATSTG stat{};
  // The stream's own size gives the exact number of bytes written, which may be fewer than the
  // HGLOBAL holds.
  stream->Stat(&stat, STATFLAG_NONAME);
  const auto* data = static_cast<const std::uint8_t*>(GlobalLock(memory));
  Bytes bytes(data, data + stat.cbSize.LowPart);
  GlobalUnlock(memory);
  return bytes;
}

// The same picture as a two-colour GIF89a, written out by hand.
const Bytes kRedBlueGif = {
    0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0x10, 0x00, 0x08, 0x00, 0xf0, 0x00, 0x00, 0xff, 0x00,
    0x00, 0x00, 0x00, 0xff, 0x21, 0xf9, 0x04, 0x00, 0x00, 0x00, 0x00, 0x00, 0x2c, 0x00, 0x00,
    0x00, 0x00, 0x10, 0x00, 0x08, 0x00, 0x00, 0x02, 0x13, 0x84, 0x6f, 0xa1, 0xab, 0x88, 0xcc,
    0xdc, 0x81, 0x4b, 0x26, 0x1a, 0x2c, 0xc0, 0xd9, 0x72, 0xfd, 0x79, 0x58, 0x01, 0x00, 0x3b};

// JPEG is lossy, so for it the test only checks for a strong red at (2, 4) and a strong blue at
// (13, 4). These are pixels in the red and blue halves of the 16 x 8 picture.
TEST(LoadImageFromBytes, DecodesEveryPictureKindTheModuleUses) {
  struct Case { const char* kind; Bytes bytes; bool exactColours; };
  const Case cases[] = {
      {"png", EncodedTestPicture(L"image/png", 16, 8), true},
      {"jpeg", EncodedTestPicture(L"image/jpeg", 16, 8), false},
      {"bmp", EncodedTestPicture(L"image/bmp", 16, 8), true},
      {"gif", kRedBlueGif, true},
  };
  for (const Case& c : cases) {
    ASSERT_FALSE(c.bytes.empty()) << "no encoder for the test picture";
    LoadedImage image = LoadImageFromBytes(c.bytes);
    ASSERT_TRUE(image) << c.kind;
    EXPECT_NE(image.memory(), nullptr) << "the encoded bytes stay with the image";
    EXPECT_EQ(ImageWidth(image.get()), 16u);
    EXPECT_EQ(ImageHeight(image.get()), 8u);
    const std::uint32_t left = PixelOf(image.get(), 2, 4), right = PixelOf(image.get(), 13, 4);
    if (c.exactColours) {
      EXPECT_EQ(left, 0xFFFF0000u);
      EXPECT_EQ(right, 0xFF0000FFu);
    } else {
      EXPECT_GT(RedOf(left), 200);
      EXPECT_GT(BlueOf(right), 200);
    }
  }
}

TEST(LoadImageFromBytes, PutsThePngSignatureBackOnlyWhenAsked) {
  const Bytes png = EncodedTestPicture(L"image/png", 6, 3);
  ASSERT_GT(png.size(), 8u);
  // Drops the first 8 bytes, which are the PNG signature.
  const Bytes unsigned_(png.begin() + 8, png.end());
  struct Case { const Bytes* bytes; bool signatureFlag; bool decodes; };
  const Case cases[] = {
      {&unsigned_, true, true},    // stored without signature, flag given
      {&unsigned_, false, false},  // stored without signature, flag missing
      {&png, false, true},
      {&png, true, false},  // a signature in front of a whole file is garbage
  };
  for (const Case& c : cases) {
    // The signature flag asks the loader to put the 8 signature bytes in front of the data before
    // decoding.
    LoadedImage image = LoadImageFromBytes(*c.bytes, c.signatureFlag);
    EXPECT_EQ(static_cast<bool>(image), c.decodes) << "flag " << c.signatureFlag << " size " << c.bytes->size();
    if (c.decodes) {
      EXPECT_EQ(ImageWidth(image.get()), 6u);
    } else {
      // A failed decode keeps no memory at all, whichever way the flag was set.
      EXPECT_EQ(image.memory(), nullptr) << "a failed decode keeps no memory";
    }
  }
}

TEST(LoadImageFromBytes, RejectsEmptyAndUndecodableBytes) {
  const Bytes garbage = {'n', 'o', 't', ' ', 'a', ' ', 'p', 'i', 'c', 't', 'u', 'r', 'e'};
  const Bytes cases[] = {Bytes(), garbage};
  for (const Bytes& bytes : cases) {
    // Both flag values are tried, so a signature put in front of empty or garbage bytes still
    // fails to decode.
    for (bool flag : {false, true}) {
      LoadedImage image = LoadImageFromBytes(bytes, flag);
      EXPECT_FALSE(image);
      EXPECT_EQ(image.get(), nullptr);
      EXPECT_EQ(image.memory(), nullptr);
    }
  }
  // A null image has a width and height of 0.
  EXPECT_EQ(ImageWidth(nullptr), 0u);
  EXPECT_EQ(ImageHeight(nullptr), 0u);
}

TEST(LoadImageFromBytes, DisposeReleasesImageAndMemoryTogether) {
  LoadedImage image = LoadImageFromBytes(EncodedTestPicture(L"image/png", 4, 4));
  ASSERT_TRUE(image);
  const HGLOBAL memory = image.memory();
  // A nonzero GlobalSize shows the image's memory is still allocated before DisposeImage runs.
  EXPECT_NE(GlobalSize(memory), 0u);
  DisposeImage(image);
  EXPECT_EQ(image.get(), nullptr);
  EXPECT_EQ(image.memory(), nullptr);
  DisposeImage(image);  // an empty image is left alone
  EXPECT_EQ(image.get(), nullptr);
}

TEST(LoadedImage, MovingHandsTheImageOverAndOntoItselfKeepsIt) {
  LoadedImage first = LoadImageFromBytes(EncodedTestPicture(L"image/png", 4, 4));
  LoadedImage second = LoadImageFromBytes(EncodedTestPicture(L"image/png", 6, 3));
  ASSERT_TRUE(first);
  ASSERT_TRUE(second);
  GpImage* const handedOver = second.get();
  const HGLOBAL handedOverMemory = second.memory();
  // The move hands over both the image and its memory together and leaves second empty.
  first = std::move(second);
  EXPECT_EQ(first.get(), handedOver);
  EXPECT_EQ(first.memory(), handedOverMemory);
  EXPECT_FALSE(second);
  EXPECT_EQ(second.memory(), nullptr);

  LoadedImage& same = first;
  // Moving first onto itself through a reference must leave both its image and its memory in
  // place.
  first = std::move(same);
  ASSERT_TRUE(first) << "an image moved onto itself must not be disposed";
  EXPECT_EQ(first.memory(), handedOverMemory);
  EXPECT_EQ(ImageWidth(first.get()), 6u);
}

}  // namespace
