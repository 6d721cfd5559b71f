/*
 * Creates the buffer's memory context and 32-bit bitmap, and releases them in the reverse order.
 */
#include "controls/paint_buffer.h"

PaintBuffer::PaintBuffer(HDC screen, int width, int height) : dc_(CreateCompatibleDC(screen)) {
  BITMAPINFO info = {};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  // A negative height makes the rows run top to bottom, which is the order Pixels() promises.
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  bitmap_ = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, &bits_, nullptr, 0);
  // old_ stays null unless both the context and the bitmap were made; Dc() reads that to report
  // failure.
  if (dc_ != nullptr && bitmap_ != nullptr) old_ = SelectObject(dc_, bitmap_);
}

// Puts the context's first bitmap back before deleting ours, then deletes the context.
PaintBuffer::~PaintBuffer() {
  if (old_ != nullptr) SelectObject(dc_, old_);
  if (bitmap_ != nullptr) DeleteObject(bitmap_);
  if (dc_ != nullptr) DeleteDC(dc_);
}
