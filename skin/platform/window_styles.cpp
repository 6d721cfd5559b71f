/*
 * Reads and rewrites a window's style or extended-style word through GetWindowLongA and
 * SetWindowLongA, skipping the write when nothing would change.
 */
#include "skin/platform/window_styles.h"

namespace {

int StyleIndex(bool extended) { return extended ? GWL_EXSTYLE : GWL_STYLE; }

DWORD ReadStyle(HWND window, bool extended) {
  return static_cast<DWORD>(GetWindowLongA(window, StyleIndex(extended)));
}

void WriteStyle(HWND window, bool extended, DWORD style) {
  SetWindowLongA(window, StyleIndex(extended), static_cast<LONG>(style));
}

}  // namespace

bool HasStyleBit(HWND window, DWORD bits, bool extended) {
  return (ReadStyle(window, extended) & bits) != 0;
}

void ClearStyleBit(HWND window, DWORD bits, bool extended) {
  DWORD style = ReadStyle(window, extended);
  // Example: style 0x5, bits 0x6: the 0x4 bit matches, so 0x1 is written.
  if (style & bits) WriteStyle(window, extended, style & ~bits);
}

void SetStyleBit(HWND window, DWORD bits, bool extended) {
  DWORD style = ReadStyle(window, extended);
  if ((style & bits) == 0) WriteStyle(window, extended, style | bits);
}
