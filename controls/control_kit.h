#pragma once
// The controls' shared start-up: GDI+ (started once for the whole process,
// runtime/gdiplus_startup.h) and the font every control writes with. One
// kit object must live while any control exists (the form loader holds
// one; tests make one per program). Windows only.
#include <string>

#include "controls/control_geometry.h"
#include "controls/gdiplus_objects.h"

class ControlKit {
 public:
  ControlKit();
  ~ControlKit();
  ControlKit(const ControlKit&) = delete;
  ControlKit& operator=(const ControlKit&) = delete;

  // False when GDI+ did not start: the controls then draw nothing.
  bool Started() const { return started_; }

  // The newest kit alive, or null. Kits may overlap (a form holds its own
  // while a test program holds another).
  static const ControlKit* Current();

  // "宋体" at 12 pixels, or GDI+'s generic sans-serif face where it is
  // missing; null only when GDI+ did not start.
  GpFont* Font() const { return font_.get(); }

 private:
  bool started_;
  FontPtr font_;
};

// Text in the ANSI code page (GBK for this program) as UTF-16 for GDI+.
std::wstring WideText(const std::string& text);

// How a text sits in its box.
enum class TextAlign { Near, Centre };

// Draws text in the kit's font inside box: horizontally as align says,
// vertically centred when singleLine (which also cuts the text off at the
// box with an ellipsis), from the top and broken into lines as WrapLines
// breaks them otherwise.
void DrawControlText(GpGraphics* graphics, const std::string& text, const Gdiplus::RectF& box, ARGB colour,
                     TextAlign align, bool singleLine);
void DrawControlText(GpGraphics* graphics, const std::string& text, const ControlRect& box, ARGB colour,
                     TextAlign align, bool singleLine);
