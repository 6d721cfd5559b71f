#pragma once
// The arithmetic of the host's input dispatch, apart from any window: the
// point packed in a mouse message, whether a point lies in an element's
// rectangle, the resize zone under a point, and whether a key pressed with
// Alt is an element's access key. Portable (no windows.h): tested natively
// under the sanitizers.
#include <cstdint>

#include "skin/platform/rect_f.h"

// The low 16 bits of a mouse message's lParam, sign-extended: x in window
// coordinates (negative left of the window during a capture).
int LoWordSigned(std::intptr_t value);
// The value shifted right arithmetically by 16: y in window coordinates.
int HiWordSigned(std::intptr_t value);

// Left and top edges inside, right and bottom edges outside (computed in
// double precision with a tolerance of 1e-7, as the composition's overlap
// test is).
bool PointInRectF(const RectF& rect, double x, double y);

// The border zones of a resizable host, numbered as the system's sizing
// codes (WMSZ_*), which SC_SIZE takes in its low bits.
enum ResizeZone : int {
  RESIZE_NONE = 0,
  RESIZE_LEFT = 1,
  RESIZE_RIGHT = 2,
  RESIZE_TOP = 3,
  RESIZE_TOP_LEFT = 4,
  RESIZE_TOP_RIGHT = 5,
  RESIZE_BOTTOM = 6,
  RESIZE_BOTTOM_LEFT = 7,
  RESIZE_BOTTOM_RIGHT = 8,
};

// The zone under (x, y) of a width x height window. The top and the left
// band are 8 pixels wide, the bottom and the right band 9 (x > width - 10,
// y > height - 10); the left corners reach 10 pixels in. The top row is
// tested first, then the bottom row, then the sides.
ResizeZone ResizeZoneFor(int x, int y, int width, int height);

// Whether an element registered with accessKey (a character code: only its
// low byte counts, letters in either case) answers the key pressed with
// Alt (virtualKey, the wParam of WM_SYSKEYDOWN). Only letters and digits are
// access keys: their virtual-key codes are their upper-case characters,
// while other keys have codes that merely look like characters (F1 is 0x70,
// "p"; numpad 1 is 0x61, "a") and match nothing.
bool AccessKeyMatches(std::uint32_t accessKey, std::uintptr_t virtualKey);
