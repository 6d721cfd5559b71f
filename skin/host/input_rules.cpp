/*
 * Pure rules for the host's input handling, with no window state. Each function maps a message's
 * raw values to a point, a hit, a resize zone or an access-key match.
 */
#include "skin/host/input_rules.h"

namespace {

constexpr double kTolerance = 1e-7;

// Only the plain ASCII letters fold: a GBK lead byte is no letter.
unsigned char UpperAscii(unsigned char c) { return (c >= 'a' && c <= 'z') ? static_cast<unsigned char>(c - 32) : c; }

bool IsLetterOrDigitKey(std::uintptr_t virtualKey) {
  return (virtualKey >= 'A' && virtualKey <= 'Z') || (virtualKey >= '0' && virtualKey <= '9');
}

}  // namespace

// The int16 cast sign-extends: a low word of 0xFFFF gives -1, one pixel left of the window.
int LoWordSigned(std::intptr_t value) { return static_cast<std::int16_t>(value & 0xFFFF); }

int HiWordSigned(std::intptr_t value) { return static_cast<int>(static_cast<std::int32_t>(value) >> 16); }

bool PointInRectF(const RectF& rect, double x, double y) {
  const double left = rect.x, top = rect.y;
  const double right = left + static_cast<double>(rect.width);
  const double bottom = top + static_cast<double>(rect.height);
  // For rect (0, 0, 10, 10), x 0 is inside and x 10 outside, while x 9.99 is inside because 9.99 -
  // 10 = -0.01 is below -1e-7.
  return x - left >= -kTolerance && y - top >= -kTolerance && x - right < -kTolerance && y - bottom < -kTolerance;
}

ResizeZone ResizeZoneFor(int x, int y, int width, int height) {
  // x > width - 10 and y > height - 10, in floating point as the system
  // this follows computed them.
  const bool right = static_cast<double>(width) - x - 10 < -kTolerance;
  // With height 100, bottom holds from y 91 (100 - 91 - 10 = -1). For y 90 the result is 0, which
  // is not below the tolerance.
  const bool bottom = static_cast<double>(height) - y - 10 < -kTolerance;
  if (y < 8) {
    if (x < 10) return RESIZE_TOP_LEFT;
    return right ? RESIZE_TOP_RIGHT : RESIZE_TOP;
  }
  if (bottom) {
    if (x < 10) return RESIZE_BOTTOM_LEFT;
    return right ? RESIZE_BOTTOM_RIGHT : RESIZE_BOTTOM;
  }
  if (x < 8) return RESIZE_LEFT;
  if (right) return RESIZE_RIGHT;
  return RESIZE_NONE;
}

bool AccessKeyMatches(std::uint32_t accessKey, std::uintptr_t virtualKey) {
  if (!IsLetterOrDigitKey(virtualKey)) return false;
  return UpperAscii(static_cast<unsigned char>(accessKey & 0xFF)) == static_cast<unsigned char>(virtualKey);
}
