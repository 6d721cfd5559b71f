#include "runtime/window_snapshot.h"

#include <cstdint>
#include <cstring>
#include <new>

#include "runtime/gdi_owners.h"

// The window's own device context covers its whole rectangle, frame
// included; it is copied into a bottom-up 24-bit DIB section, whose pixel
// block is then written out behind the two BMP headers as it stands.

namespace {

void Put16(Bytes& b, std::size_t at, std::uint32_t value) {
  b[at] = static_cast<std::uint8_t>(value);
  b[at + 1] = static_cast<std::uint8_t>(value >> 8);
}

void Put32(Bytes& b, std::size_t at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

}  // namespace

Bytes SnapshotWindow(HWND window) {
  if (!IsWindow(window)) return {};
  RECT rect;
  if (!GetWindowRect(window, &rect)) return {};
  const int width = rect.right - rect.left;
  const int height = rect.bottom - rect.top;
  if (width <= 0 || height <= 0) return {};

  WindowDC source(window, DcArea::WholeWindow);
  if (!source.get()) return {};
  MemoryDcPtr memory(CreateCompatibleDC(source.get()));
  if (!memory) return {};

  BITMAPINFO info = {};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = height;  // positive: rows bottom-up, as in the file
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 24;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  GdiBitmapPtr dib(CreateDIBSection(source.get(), &info, DIB_RGB_COLORS, &bits, nullptr, 0));
  if (!dib || !bits) return {};
  {
    GdiSelection selected(memory.get(), dib.get());
    if (!selected.Ok()) return {};
    if (!BitBlt(memory.get(), 0, 0, width, height, source.get(), 0, 0, SRCCOPY)) return {};
  }
  GdiFlush();

  // The DIB's rows are already laid out as the file's: bottom-up, 24 bits,
  // padded to 4 bytes. They follow the headers in one copy, straight into
  // a buffer that is not filled with zeros first.
  const std::size_t rowBytes = static_cast<std::size_t>(width) * 3;
  const std::size_t stride = (rowBytes + 3) / 4 * 4;
  const std::size_t pixelBytes = stride * static_cast<std::size_t>(height);
  constexpr std::size_t kHeaders = 14 + 40;
  Bytes file;
  try {
    file.reserve(kHeaders + pixelBytes);
    file.assign(kHeaders, 0);
    const auto* pixels = static_cast<const std::uint8_t*>(bits);
    file.insert(file.end(), pixels, pixels + pixelBytes);
  } catch (const std::bad_alloc&) {
    return {};
  }
  file[0] = 'B';
  file[1] = 'M';
  Put32(file, 2, static_cast<std::uint32_t>(file.size()));
  Put32(file, 10, kHeaders);
  Put32(file, 14, 40);
  Put32(file, 18, static_cast<std::uint32_t>(width));
  Put32(file, 22, static_cast<std::uint32_t>(height));
  Put16(file, 26, 1);
  Put16(file, 28, 24);
  // The copy writes no padding and the system hands out DIB memory zeroed,
  // but the file's padding is zero by its own rule, not by that.
  if (stride != rowBytes) {
    for (std::size_t row = 0; row < static_cast<std::size_t>(height); ++row)
      std::memset(file.data() + kHeaders + row * stride + rowBytes, 0, stride - rowBytes);
  }
  return file;
}
