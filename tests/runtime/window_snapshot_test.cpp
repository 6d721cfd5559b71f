/*
 * Checks SnapshotWindow, which gives a window's whole outer rectangle, title bar and frame
 * included, as a 24-bit BMP file. A PaintedWindow paints a known pattern and then marks itself
 * with a window property, so WaitPainted can pump messages until the pattern is really drawn. The
 * file's header and row padding are checked, and it is then loaded through the bitmap facility to
 * compare pixels and to check that saving it returns the same bytes.
 */
#include "runtime/window_snapshot.h"

#include <gtest/gtest.h>

#include "runtime/bitmap_image.h"
#include "tests/runtime/bmp_fixture.h"
#include "tests/runtime/message_pump.h"

namespace {

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kGreen = RGB(0, 255, 0);
constexpr RECT kGreenSquare = {10, 10, 30, 30};
// Set on the window by the paint procedure. Its presence is the only thing WaitPainted waits for,
// and the destructor removes it.
const char kPaintedProperty[] = "SnapshotTestPainted";

// Client area: left half red, right half blue, a green square near the
// top-left corner.
LRESULT CALLBACK PaintedWindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message != WM_PAINT) return DefWindowProcA(window, message, wParam, lParam);
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(window, &paint);
  RECT client;
  GetClientRect(window, &client);
  RECT left = client, right = client;
  // The split column is client.right / 2, so an odd width gives red one column less: for 185, red
  // covers columns 0 to 91 and blue starts at 92. The green square is filled last, over the red.
  left.right = right.left = client.right / 2;
  struct Fill { RECT rect; COLORREF colour; };
  const Fill fills[] = {{left, kRed}, {right, kBlue}, {kGreenSquare, kGreen}};
  for (const Fill& f : fills) {
    HBRUSH brush = CreateSolidBrush(f.colour);
    FillRect(dc, &f.rect, brush);
    DeleteObject(brush);
  }
  EndPaint(window, &paint);
  // Set only after EndPaint, so a waiter never sees the mark before the whole pattern is drawn.
  SetPropA(window, kPaintedProperty, reinterpret_cast<HANDLE>(1));
  return 0;
}

class PaintedWindow {
 public:
  PaintedWindow(int width, int height) {
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = PaintedWindowProcedure;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = "SnapshotTestWindow";
    RegisterClassA(&windowClass);
    window_ = CreateWindowExA(0, "SnapshotTestWindow", "snapshot test", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 40, 40,
                              width, height, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
  }
  ~PaintedWindow() {
    if (IsWindow(window_)) {
      RemovePropA(window_, kPaintedProperty);
      DestroyWindow(window_);
    }
  }
  PaintedWindow(const PaintedWindow&) = delete;
  PaintedWindow& operator=(const PaintedWindow&) = delete;

  HWND Handle() const { return window_; }
  bool WaitPainted() {
    // UpdateWindow sends WM_PAINT at once if part of the window is invalid. The pump then catches
    // a paint that comes later, giving up after 5000 ms.
    UpdateWindow(window_);
    return PumpUntil([&] { return GetPropA(window_, kPaintedProperty) != nullptr; }, 5000);
  }

 private:
  HWND window_ = nullptr;
};

TEST(SnapshotWindow, GivesTheWholeWindowAsA24BitBmpFile) {
  // 201 wide: rows of an odd pixel count need padding whatever the frame adds.
  PaintedWindow window(201, 150);
  ASSERT_TRUE(IsWindow(window.Handle()));
  ASSERT_TRUE(window.WaitPainted());

  RECT rect;
  ASSERT_TRUE(GetWindowRect(window.Handle(), &rect));
  const int width = rect.right - rect.left;
  const int height = rect.bottom - rect.top;
  const Bytes file = SnapshotWindow(window.Handle());

  const std::size_t stride = ExpectedStride(width, 24);
  // The 54 bytes are the 14-byte file header and the 40-byte info header, with the rows right
  // after them and no palette.
  ASSERT_EQ(54 + stride * static_cast<std::size_t>(height), file.size());
  EXPECT_EQ('B', file[0]);
  EXPECT_EQ('M', file[1]);
  EXPECT_EQ(file.size(), GetLe(file, 2, 4));
  EXPECT_EQ(54u, GetLe(file, 10, 4));
  EXPECT_EQ(40u, GetLe(file, 14, 4));
  EXPECT_EQ(static_cast<std::uint32_t>(width), GetLe(file, 18, 4));
  // A positive height means bottom-up rows. The next three fields must be one plane, 24 bits and
  // compression 0.
  EXPECT_EQ(static_cast<std::uint32_t>(height), GetLe(file, 22, 4));
  EXPECT_EQ(1u, GetLe(file, 26, 2));
  EXPECT_EQ(24u, GetLe(file, 28, 2));
  EXPECT_EQ(0u, GetLe(file, 30, 4));
  // The bytes from width * 3 to the stride end each row and must be zero. For example, a 203-pixel
  // row is 609 bytes, padded to 612 when the stride rounds up to four.
  for (int row = 0; row < height; ++row)
    for (std::size_t at = static_cast<std::size_t>(width) * 3; at < stride; ++at)
      ASSERT_EQ(0, file[54 + static_cast<std::size_t>(row) * stride + at]) << "padding of row " << row;

  // Loaded and saved again, the file comes back byte for byte: it has the
  // same layout as the bitmap facility's own files.
  BitmapImage image = BitmapConstruct();
  ASSERT_TRUE(BitmapLoad(image, file)) << image.LastError();
  EXPECT_EQ(file, BitmapData(image));
}

TEST(SnapshotWindow, PixelsSitAtTheirPlaceRelativeToTheFrame) {
  PaintedWindow window(201, 150);
  ASSERT_TRUE(window.WaitPainted());

  RECT rect, client;
  ASSERT_TRUE(GetWindowRect(window.Handle(), &rect));
  ASSERT_TRUE(GetClientRect(window.Handle(), &client));
  POINT origin = {0, 0};
  ClientToScreen(window.Handle(), &origin);
  // These are the offsets of the client area inside the snapshot, made by the frame and the title
  // bar. Each probe adds them to its client coordinates.
  const int left = origin.x - rect.left;  // client origin inside the snapshot
  const int top = origin.y - rect.top;
  ASSERT_GT(top, 0) << "the snapshot includes the title bar";

  BitmapImage image = BitmapConstruct();
  ASSERT_TRUE(BitmapLoad(image, SnapshotWindow(window.Handle())));
  struct Probe { const char* name; int x, y; COLORREF colour; };
  const Probe probes[] = {
      {"top-left red", 2, 2, kRed},
      {"green square", 15, 15, kGreen},
      {"green square's last pixel", kGreenSquare.right - 1, kGreenSquare.bottom - 1, kGreen},
      {"just past the square", kGreenSquare.right, kGreenSquare.bottom, kRed},
      {"bottom-left red", 2, client.bottom - 1, kRed},
      {"last red column", client.right / 2 - 1, client.bottom / 2, kRed},
      {"first blue column", client.right / 2, client.bottom / 2, kBlue},
      {"bottom-right blue", client.right - 1, client.bottom - 1, kBlue},
  };
  for (const Probe& p : probes) {
    EXPECT_EQ(p.colour, BitmapGetPixel(image, left + p.x, top + p.y)) << p.name;
  }
}

TEST(SnapshotWindow, EmptyWhenTheHandleIsNotAWindow) {
  HWND destroyed;
  {
    PaintedWindow window(50, 50);
    destroyed = window.Handle();
    ASSERT_TRUE(IsWindow(destroyed));
  }
  // A null handle, -1, and a handle whose window the PaintedWindow destructor has destroyed must
  // each give an empty file.
  const HWND handles[] = {nullptr, reinterpret_cast<HWND>(static_cast<LONG_PTR>(-1)), destroyed};
  for (HWND handle : handles) EXPECT_TRUE(SnapshotWindow(handle).empty()) << handle;
}

}  // namespace
