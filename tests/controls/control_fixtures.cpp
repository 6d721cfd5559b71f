/*
 * Builds test inputs and reads back what controls paint. PNG pictures are encoded through GDI+
 * into an in-memory stream, and animated GIFs are written byte by byte. A control's pixels are
 * captured with WM_PRINTCLIENT into a DIB. A gtest global environment holds one ControlKit from
 * SetUp to TearDown, so every test in the program shares it. Near and Blend work on the low three
 * bytes of colours, channel by channel.
 */
#include "tests/controls/control_fixtures.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>

#include "runtime/dib_surface.h"

namespace {

// One kit for the whole test program.
class KitEnvironment : public ::testing::Environment {
 public:
  void SetUp() override { kit_ = std::make_unique<ControlKit>(); }
  void TearDown() override { kit_.reset(); }

 private:
  std::unique_ptr<ControlKit> kit_;
};

::testing::Environment* const kKit = ::testing::AddGlobalTestEnvironment(new KitEnvironment);

// Looks through the installed GDI+ encoders for the image/png MIME type, compared without case,
// and writes its CLSID. Returns false if the list is empty, cannot be read or has no PNG encoder.
bool PngEncoder(CLSID& clsid) {
  UINT count = 0;
  UINT size = 0;
  if (GdipGetImageEncodersSize(&count, &size) != Gdiplus::Ok || size == 0) return false;
  // GDI+ fills one block with the codec array and the strings it points into, so the buffer is
  // sized by size in bytes, not by count.
  std::vector<unsigned char> buffer(size);
  auto* codecs = reinterpret_cast<Gdiplus::ImageCodecInfo*>(buffer.data());
  if (GdipGetImageEncoders(count, size, codecs) != Gdiplus::Ok) return false;
  for (UINT i = 0; i < count; ++i) {
    if (lstrcmpiW(codecs[i].MimeType, L"image/png") == 0) {
      clsid = codecs[i].Clsid;
      return true;
    }
  }
  return false;
}

// The length comes from the stream's Stat rather than from the block, so only the bytes the
// encoder wrote are copied.
Bytes StreamBytes(IStream* stream) {
  HGLOBAL block = nullptr;
  GetHGlobalFromStream(stream, &block);
  STATSTG stat = {};
  stream->Stat(&stat, STATFLAG_NONAME);
  Bytes bytes(static_cast<std::size_t>(stat.cbSize.QuadPart));
  const void* data = GlobalLock(block);
  if (data != nullptr && !bytes.empty()) std::memcpy(bytes.data(), data, bytes.size());
  GlobalUnlock(block);
  return bytes;
}

// GIF writing: a global colour table of four entries and, per frame, a
// graphic control extension (delay) and an image whose every pixel is one
// index, coded with 3-bit LZW codes and a clear code before each pair of
// pixels so the code width never grows.
void Put16(Bytes& out, int value) {
  out.push_back(static_cast<std::uint8_t>(value));
  out.push_back(static_cast<std::uint8_t>(value >> 8));
}

// With a minimum code size of 2, clear is 4 and end is 5, and codes start 3 bits wide. After each
// clear, the second pixel adds table entry 6, and the next clear comes before entry 8 would widen
// the codes. Example: 3 pixels of index 1 give codes 4,1,1,4,1,5, which is 18 bits, packed into 3
// bytes.
Bytes SolidFrameCodes(int pixels, int index) {
  constexpr int kClear = 4;
  constexpr int kEnd = 5;
  std::vector<int> codes;
  for (int i = 0; i < pixels; ++i) {
    if (i % 2 == 0) codes.push_back(kClear);
    codes.push_back(index);
  }
  codes.push_back(kEnd);
  Bytes packed;
  unsigned bits = 0;
  int count = 0;
  for (int code : codes) {
    // Codes are packed least significant bit first, as GIF's LZW data requires. At most 7 leftover
    // bits plus 3 new ones are pending at once.
    bits |= static_cast<unsigned>(code) << count;
    count += 3;
    while (count >= 8) {
      packed.push_back(static_cast<std::uint8_t>(bits));
      bits >>= 8;
      count -= 8;
    }
  }
  // The last partial byte keeps its unused high bits zero.
  if (count > 0) packed.push_back(static_cast<std::uint8_t>(bits));
  return packed;
}

}  // namespace

Bytes PngPicture(int width, int height, const std::function<ARGB(int x, int y)>& colour) {
  GpBitmap* raw = nullptr;
  GdipCreateBitmapFromScan0(width, height, 0, PixelFormat32bppARGB, nullptr, &raw);
  BitmapPtr bitmap(raw);
  // A failed create leaves raw null. An empty Bytes reports that failure, as it does for a missing
  // encoder, a failed stream or a failed save.
  if (!bitmap) return Bytes();
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) GdipBitmapSetPixel(raw, x, y, colour(x, y));
  CLSID png;
  IStream* stream = nullptr;
  if (!PngEncoder(png) || FAILED(CreateStreamOnHGlobal(nullptr, TRUE, &stream))) return Bytes();
  Bytes bytes;
  if (GdipSaveImageToStream(raw, stream, &png, nullptr) == Gdiplus::Ok) bytes = StreamBytes(stream);
  // The stream was made with delete-on-release TRUE, so releasing it frees its HGLOBAL after
  // StreamBytes has copied the data.
  stream->Release();
  return bytes;
}

Bytes AnimatedGif(int width, int height, const std::vector<std::uint32_t>& colours, const std::vector<int>& delays) {
  Bytes out = {'G', 'I', 'F', '8', '9', 'a'};
  Put16(out, width);
  Put16(out, height);
  out.insert(out.end(), {0xF1, 0, 0});  // global table of 4 entries
  for (std::size_t i = 0; i < 4; ++i) {
    // Each colour is written as R, G, B from 0x00RRGGBB. Entries past the fourth colour are
    // ignored, and missing ones are black.
    const std::uint32_t c = i < colours.size() ? colours[i] : 0;
    out.insert(out.end(), {static_cast<std::uint8_t>(c >> 16), static_cast<std::uint8_t>(c >> 8),
                           static_cast<std::uint8_t>(c)});
  }
  // Loop forever.
  out.insert(out.end(), {0x21, 0xFF, 0x0B, 'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0', 3, 1, 0, 0, 0});
  for (std::size_t frame = 0; frame < delays.size(); ++frame) {
    out.insert(out.end(), {0x21, 0xF9, 4, 0x04});  // disposal: leave in place
    Put16(out, delays[frame]);
    // Transparent index 0, unused because the flag byte sets no transparency, then the extension's
    // terminator.
    out.insert(out.end(), {0, 0});
    // Image descriptor at 0,0 covering the full width and height, with no local colour table.
    out.push_back(0x2C);
    Put16(out, 0);
    Put16(out, 0);
    Put16(out, width);
    Put16(out, height);
    out.push_back(0);
    out.push_back(2);  // LZW minimum code size
    const Bytes codes = SolidFrameCodes(width * height, static_cast<int>(frame % colours.size()));
    // Data goes out in sub-blocks of at most 255 bytes, each prefixed by its length. For example,
    // 600 code bytes become blocks of 255, 255 and 90, and the zero byte after the loop ends the
    // image.
    for (std::size_t at = 0; at < codes.size(); at += 255) {
      const std::size_t length = std::min<std::size_t>(255, codes.size() - at);
      out.push_back(static_cast<std::uint8_t>(length));
      out.insert(out.end(), codes.begin() + static_cast<std::ptrdiff_t>(at),
                 codes.begin() + static_cast<std::ptrdiff_t>(at + length));
    }
    out.push_back(0);
  }
  // 0x3B is the GIF trailer.
  out.push_back(0x3B);
  return out;
}

// pixels_ is zeroed first, so a failed DIB still gives a black rendering of the right size.
// GdiFlush makes batched GDI drawing reach the bits before they are read.
Rendering::Rendering(ControlWindow& control) : width_(control.Width()), height_(control.Height()) {
  pixels_.assign(static_cast<std::size_t>(width_ * height_), 0);
  DibSurface buffer;
  buffer.Create(nullptr, width_, height_);
  if (buffer.dib() == nullptr) return;
  SendMessageA(control.Handle(), WM_PRINTCLIENT, reinterpret_cast<WPARAM>(buffer.dc()), PRF_CLIENT);
  GdiFlush();
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) pixels_[static_cast<std::size_t>(y * width_ + x)] = buffer.Pixel(x, y);
}

int Rendering::Count(int left, int top, int right, int bottom, const std::function<bool(std::uint32_t)>& matches) const {
  int count = 0;
  for (int y = top; y < bottom; ++y)
    for (int x = left; x < right; ++x)
      if (matches(At(x, y))) ++count;
  return count;
}

// Compares blue, green and red (shifts 0, 8 and 16) and ignores the top byte.
bool Near(std::uint32_t a, std::uint32_t b, int tolerance) {
  for (int shift = 0; shift <= 16; shift += 8) {
    const int ca = static_cast<int>((a >> shift) & 0xFF);
    const int cb = static_cast<int>((b >> shift) & 0xFF);
    if (std::abs(ca - cb) > tolerance) return false;
  }
  return true;
}

// Each channel is rounded to nearest as (o·a + u·(255−a) + 127)/255. With a = 0x73 = 115, o = 255
// and u = 200, this is (29325 + 28000 + 127)/255 = 225. The result's top byte stays 0.
std::uint32_t Blend(std::uint32_t under, ARGB over) {
  const unsigned alpha = over >> 24;
  std::uint32_t out = 0;
  for (int shift = 0; shift <= 16; shift += 8) {
    const unsigned u = (under >> shift) & 0xFF;
    const unsigned o = (over >> shift) & 0xFF;
    out |= ((o * alpha + u * (255 - alpha) + 127) / 255) << shift;
  }
  return out;
}
