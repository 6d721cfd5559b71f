#pragma once
// Text drawn with a glow or a one-pixel halo behind it. The effect layer is
// the text drawn five times (centre and its four neighbours one pixel
// away) into a scratch bitmap 7 pixels larger than the text box, shrunk by
// the scale and stretched back over the target: scale 3 blurs the copies
// into a glow, scale 1 keeps them crisp as a halo.
#include <string>

#include "runtime/gdiplus_flat.h"
#include "skin/platform/rect_f.h"

// Text effects (the elements' text-effect field). Any other value draws the
// text alone.
constexpr int TEXT_NONE = 0;
constexpr int TEXT_GLOW = 3;
constexpr int TEXT_SHADOW = 4;

// Draws the effect layer, then the text in colour. effectColour 0 picks
// white at alpha 85 for a dark text colour and black at alpha 75 otherwise.
void DrawTextWithEffect(GpGraphics* graphics, const RectF& rect, const std::wstring& text, GpFont* font,
                        ARGB colour, GpStringFormat* format, int effect, ARGB effectColour = 0);

// The effect layer alone, in colour, blurred by scale (3 glow, 1 halo).
void DrawTextGlow(GpGraphics* graphics, const RectF& rect, const std::wstring& text, GpFont* font,
                  GpStringFormat* format, ARGB colour, float scale = 3.0f);
