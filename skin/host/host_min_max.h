#pragma once
// The sizes a hosted window answers to WM_GETMINMAXINFO. A maximised host
// overhangs the work area by 7 pixels on each side, so its shadow border
// lies off screen; the smallest size keeps the caption buttons and the
// skin's frame whole. Portable (no windows.h): tested natively.
#include <cstdint>

// A rectangle of the screen: the work area.
struct ScreenBox {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

struct HostMinMax {
  int maxWidth = 0;        // maximised size
  int maxHeight = 0;
  int maxLeft = 0;         // maximised position
  int maxTop = 0;
  int minTrackWidth = 0;   // smallest size while sizing
  int minTrackHeight = 0;
};

// hasCaption: the host has any frame flag; hasClose: a close button among
// them; captionButtons: how many caption buttons it made.
constexpr HostMinMax HostMinMaxFor(const ScreenBox& workArea, bool hasCaption, bool hasClose, int captionButtons) {
  constexpr int kOverhang = 7;
  HostMinMax sizes;
  sizes.maxWidth = workArea.width + 2 * kOverhang;
  sizes.maxHeight = workArea.height + 2 * kOverhang;
  sizes.maxLeft = workArea.left - kOverhang;
  sizes.maxTop = workArea.top - kOverhang;
  if (!hasCaption) {
    sizes.minTrackWidth = 21;
    sizes.minTrackHeight = 20;
  } else {
    sizes.minTrackWidth = 28 * captionButtons + 36 + (hasClose ? 11 : 0);
    sizes.minTrackHeight = 40;
  }
  return sizes;
}
