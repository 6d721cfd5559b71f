#pragma once
// The private messages between the controls, with their direction and
// parameters. All are sent (never posted) within the user-interface thread.
#include <windows.h>

// To a control from a control above or inside it that paints its backdrop:
// draw yourself into the graphics, whose origin is your top-left corner.
//   wParam: GpGraphics*
//   lParam: a ControlPaintWhat
//   result: 1 when drawn (a window that is no control answers 0)
constexpr UINT CM_PAINT_FOR_BACKDROP = WM_USER + 0x300;

enum ControlPaintWhat : LPARAM {
  // Everything that shows through at your place: your own backdrop, then
  // your own look (what a control inside you stands on).
  kPaintWithBackdrop = 1,
  // Your own look and, over it, that of the controls inside you (what a
  // sibling above you stands on, its backdrop already drawn).
  kPaintWithChildren = 2,
};
