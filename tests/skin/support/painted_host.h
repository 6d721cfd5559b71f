#pragma once
// PaintedHost: a test host (ElementTestHost) set up for the skin painter:
// attached with the border style, alpha, background mode and other attach
// options a test gives (black shadow rings), and reads of the back buffer
// and background cache it paints.
#include <windows.h>

#include <cstdint>
#include <cstdlib>

#include "skin/host/ui_host.h"
#include "tests/skin/support/element_test_host.h"

struct PaintedHostOptions {
  int width = 200;
  int height = 120;
  int alpha = -1;  // -1 an ordinary window; otherwise a layered one
  int borderStyle = BORDER_ROUNDED;
  int backgroundMode = BG_NATURAL;
  bool show = false;
};

class PaintedHost {
 public:
  // attach: the rest of what Attach takes (frame flags, nine-grid, skin
  // source); the options above win over its fields.
  explicit PaintedHost(const PaintedHostOptions& options = {}, const AttachOptions& attach = {})
      : fixture_(FixtureOptions(options, attach)) {
    fixture_.host().SetShadowColour(static_cast<COLORREF>(-1));
  }

  UIHost& host() { return fixture_.host(); }
  ElementTestHost& fixture() { return fixture_; }
  HWND window() const { return fixture_.window(); }

  // Premultiplied 0xAARRGGBB of the back buffer and the background cache.
  std::uint32_t Buffer(int x, int y) {
    GdiFlush();
    return host().surfaces().buffer().surface().Pixel(x, y);
  }
  std::uint32_t Cache(int x, int y) {
    GdiFlush();
    return host().surfaces().cache().Pixel(x, y);
  }

 private:
  static ElementTestHostOptions FixtureOptions(const PaintedHostOptions& options, const AttachOptions& attach) {
    ElementTestHostOptions fixture;
    fixture.skin = attach;
    fixture.width = options.width;
    fixture.height = options.height;
    fixture.exStyle = options.alpha == -1 ? 0 : WS_EX_LAYERED;
    fixture.show = options.show;
    fixture.skin.alpha = options.alpha;
    fixture.skin.borderStyle = options.borderStyle;
    fixture.skin.backgroundMode = options.backgroundMode;
    return fixture;
  }

  ElementTestHost fixture_;
};

// True when each of the four channels of two 0xAARRGGBB values differs by at
// most tolerance.
inline bool ArgbNear(std::uint32_t a, std::uint32_t b, int tolerance = 2) {
  for (int shift : {0, 8, 16, 24}) {
    const int x = static_cast<int>((a >> shift) & 0xFF);
    const int y = static_cast<int>((b >> shift) & 0xFF);
    if (std::abs(x - y) > tolerance) return false;
  }
  return true;
}

// An opaque colour (COLORREF) premultiplied at alpha, as a back buffer holds it.
inline std::uint32_t Premultiplied(COLORREF colour, int alpha) {
  const auto scale = [alpha](std::uint32_t channel) { return channel * static_cast<std::uint32_t>(alpha) / 255; };
  return static_cast<std::uint32_t>(alpha) << 24 | scale(GetRValue(colour)) << 16 | scale(GetGValue(colour)) << 8 |
         scale(GetBValue(colour));
}
