#pragma once
// Fixtures for the control tests: the kit, a parent window of a known
// colour, pictures made in the test (encoded as PNG by GDI+), and the
// pixels a control paints. Windows only.
#include <windows.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "controls/control_kit.h"
#include "controls/control_messages.h"
#include "controls/control_window.h"
#include "runtime/bytes.h"
#include "runtime/owned_window.h"

// The colour every test parent shows (0xAARRGGBB).
constexpr ARGB kParentColour = 0xFFC8D8E8;

// A top-level window, never shown, that stands in for the window controls
// are made in: it paints itself kParentColour for their backdrops and
// records the messages that matter to the tests.
class TestParent final : public OwnedWindow {
 public:
  TestParent(int width, int height, DWORD style = WS_POPUP) {
    Creation creation;
    creation.className = "ControlsTestParent";
    creation.width = width;
    creation.height = height;
    creation.style = style;
    Create(creation);
  }
  using OwnedWindow::Handle;
  int closeRequests = 0;

 private:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == CM_PAINT_FOR_BACKDROP) {
      RECT client = {};
      GetClientRect(Handle(), &client);
      Gdiplus::GpSolidFill* fill = nullptr;
      GdipCreateSolidFill(kParentColour, &fill);
      GdipFillRectangleI(reinterpret_cast<GpGraphics*>(wParam), fill, 0, 0, client.right, client.bottom);
      GdipDeleteBrush(fill);
      return 1;
    }
    if (message == WM_CLOSE) {
      ++closeRequests;
      return 0;
    }
    return OwnedWindow::HandleMessage(message, wParam, lParam);
  }
};

// A picture of width x height whose pixel (x, y) is colour(x, y), as PNG
// bytes.
Bytes PngPicture(int width, int height, const std::function<ARGB(int x, int y)>& colour);
inline Bytes SolidPicture(int width, int height, ARGB colour) {
  return PngPicture(width, height, [colour](int, int) { return colour; });
}

// An animated GIF of solid frames (0x00RRGGBB colours, at most 4) with
// the given delays in hundredths of a second, looping forever.
Bytes AnimatedGif(int width, int height, const std::vector<std::uint32_t>& colours, const std::vector<int>& delays);

// What a control paints, read back as 0x00RRGGBB pixels.
class Rendering {
 public:
  explicit Rendering(ControlWindow& control);
  int Width() const { return width_; }
  int Height() const { return height_; }
  std::uint32_t At(int x, int y) const { return pixels_[static_cast<std::size_t>(y * width_ + x)] & 0xFFFFFF; }
  // How many pixels of the box (right and bottom exclusive) match.
  int Count(int left, int top, int right, int bottom, const std::function<bool(std::uint32_t)>& matches) const;

 private:
  int width_;
  int height_;
  std::vector<std::uint32_t> pixels_;
};

inline std::uint32_t Rgb(ARGB colour) { return colour & 0xFFFFFF; }
// Each channel within tolerance.
bool Near(std::uint32_t a, std::uint32_t b, int tolerance = 3);
// The colour of over (alpha 0-255) laid on an opaque under.
std::uint32_t Blend(std::uint32_t under, ARGB over);
inline int Brightness(std::uint32_t rgb) { return ((rgb >> 16) & 0xFF) + ((rgb >> 8) & 0xFF) + (rgb & 0xFF); }
inline bool Dark(std::uint32_t rgb) { return Brightness(rgb) < 3 * 110; }
inline bool Light(std::uint32_t rgb) { return Brightness(rgb) > 3 * 225; }

// Pointer messages as the system sends them to a control.
inline void SendPointer(HWND control, UINT message, int x, int y) {
  SendMessageA(control, message, message == WM_LBUTTONDOWN ? MK_LBUTTON : 0, MAKELPARAM(x, y));
}
