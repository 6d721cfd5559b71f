#pragma once
// A rectangle of 32-bit floats, the form every GDI+ drawing call of the
// module takes its areas in.
struct RectF {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;
};

inline RectF MakeRectF(float x, float y, float width, float height) { return RectF{x, y, width, height}; }

inline bool operator==(const RectF& a, const RectF& b) {
  return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}
inline bool operator!=(const RectF& a, const RectF& b) { return !(a == b); }
