#pragma once
// The push button's looks: its visual states, the colours each state is
// drawn in, which event moves the button to which look and from what fade
// level, and where the caption sits on the face. Pure arithmetic and
// tables, so the button's drawing and message handling stay thin.
#include <windows.h>

#include <cstdint>
#include <optional>

#include "skin/elements/element_states.h"
#include "skin/platform/rect_f.h"

// One colour of a look: a COLORREF (0x00BBGGRR) and the alpha it is drawn at.
struct LookColour {
  std::uint32_t colour;
  std::uint32_t alpha;
};

// The six colours of a state, in drawing order. The two gradient entries
// take their colour from the host's skin colour; only their alphas count.
struct ButtonLookRow {
  LookColour faceFill;
  LookColour gradientTop;
  LookColour gradientBottom;
  LookColour outerBorder;
  LookColour innerBorder;
  LookColour bottomLine;
};

// The row of a state; a state outside the five is a programming error and
// ends the process, as an index out of bounds does.
const ButtonLookRow& ButtonLook(int state);

// A look's colours as ARGB, with the gradient entries tinted by skinColour.
struct ButtonLookArgb {
  std::uint32_t faceFill;
  std::uint32_t gradientTop;
  std::uint32_t gradientBottom;
  std::uint32_t outerBorder;
  std::uint32_t innerBorder;
  std::uint32_t bottomLine;
};
ButtonLookArgb ButtonLookColours(int state, COLORREF skinColour);

// A new look: the state to paint and the level its fade starts from (255
// repaints without a fade).
struct LookChange {
  int state;
  int fadeFrom;
};

// The look a message moves the button to, or nothing when the message does
// not change the button's look. The press and the release count only for a
// focusable button; a repaint or resize keeps currentState.
std::optional<LookChange> LookChangeFor(UINT message, bool focusable, int currentState);

// Where the caption is drawn on a width x height face: centred in the area
// inside the 3-pixel margin, one pixel right of centre, and one more pixel
// right and down while pressed.
RectF CaptionRect(float width, float height, int captionWidth, int captionHeight, bool pressed);

// The area the caption is clipped to: the face less its 3-pixel margin.
RectF CaptionClip(float width, float height);
