#pragma once
// A 32-bit top-down bitmap selected into a memory device context: where a
// control paints before its pixels go to the screen in one piece. Windows
// only.
#include <windows.h>

#include <cstdint>

class PaintBuffer {
 public:
  // screen may be null (a context compatible with the screen).
  PaintBuffer(HDC screen, int width, int height);
  ~PaintBuffer();
  PaintBuffer(const PaintBuffer&) = delete;
  PaintBuffer& operator=(const PaintBuffer&) = delete;

  // Null when the buffer could not be made.
  HDC Dc() const { return old_ != nullptr ? dc_ : nullptr; }
  // The pixels, 0xAARRGGBB, row by row from the top.
  const std::uint32_t* Pixels() const { return static_cast<const std::uint32_t*>(bits_); }

 private:
  HDC dc_;
  HBITMAP bitmap_ = nullptr;
  HGDIOBJ old_ = nullptr;
  void* bits_ = nullptr;
};
