/*
 * Holds the five constant colour rows of the push button's looks and the pure functions over them.
 * ButtonLook picks a row by state, and ButtonLookColours turns it into ARGB with the gradients
 * tinted by the skin colour. LookChangeFor maps a message to a target state and fade start.
 * CaptionRect and CaptionClip place the caption. Nothing here touches a window, so the button's
 * Paint and HandleMessage only combine these results.
 */
#include "skin/elements/ui_button_look.h"

#include <cstdlib>

#include "skin/element/element_messages.h"
#include "skin/paint/colour.h"

namespace {

// The skin entries' colour is replaced by the host's skin colour.
constexpr std::uint32_t kSkin = 0;

constexpr ButtonLookRow kNormal{{0xECECEC, 204}, {kSkin, 0}, {kSkin, 102},
                                {0x000000, 80},  {0xFFFFFF, 51}, {0x000000, 25}};
constexpr ButtonLookRow kHover{{0xECECEC, 204}, {kSkin, 21}, {kSkin, 153},
                               {0x000000, 70},  {0xFFFFFF, 51}, {0x000000, 30}};
constexpr ButtonLookRow kPressed{{0xECECEC, 204}, {kSkin, 153}, {kSkin, 21},
                                 {0x000000, 70},  {0xFFFFFF, 51}, {0x000000, 10}};
constexpr ButtonLookRow kFocused{{0xECECEC, 204}, {kSkin, 51}, {kSkin, 153},
                                 {0x000000, 80},  {0xFFFFFF, 61}, {0x000000, 25}};
constexpr ButtonLookRow kDisabled{{0xFFFFFF, 51}, {kSkin, 51}, {kSkin, 51},
                                  {0x000000, 35}, {0xFFFFFF, 30}, {0x000000, 0}};

std::uint32_t Argb(const LookColour& entry) { return ArgbFromColour(entry.colour, entry.alpha); }

}  // namespace

const ButtonLookRow& ButtonLook(int state) {
  switch (state) {
    case STATE_NORMAL: return kNormal;
    case STATE_HOVER: return kHover;
    case STATE_PRESSED: return kPressed;
    case STATE_FOCUSED: return kFocused;
    case STATE_DISABLED: return kDisabled;
    default: break;
  }
  // No look exists for any other state: a caller's programming error.
  std::abort();
}

ButtonLookArgb ButtonLookColours(int state, COLORREF skinColour) {
  // Only the alphas of the gradient entries are read, and their colour comes from skinColour. For
  // example, hover gives the top at alpha 21 and the bottom at 153, and pressed swaps them to 153
  // and 21.
  const ButtonLookRow& row = ButtonLook(state);
  return ButtonLookArgb{Argb(row.faceFill),
                        ArgbFromColour(skinColour, row.gradientTop.alpha),
                        ArgbFromColour(skinColour, row.gradientBottom.alpha),
                        Argb(row.outerBorder),
                        Argb(row.innerBorder),
                        Argb(row.bottomLine)};
}

std::optional<LookChange> LookChangeFor(UINT message, bool focusable, int currentState) {
  switch (message) {
    case UIN_PAINT:
    // A fade start of 255 repaints the current look with no fade, so a resize keeps the state and
    // shows it at once.
    case UIM_RESIZED: return LookChange{currentState, 255};
    case UIM_MOUSEENTER: return LookChange{STATE_HOVER, 51};
    case UIM_MOUSELEAVE: return LookChange{STATE_NORMAL, 51};
    case WM_LBUTTONDOWN:
      // For a button that is not focusable, the press and the release fall through to nullopt and
      // the look stays as it is.
      if (focusable) return LookChange{STATE_PRESSED, 153};
      break;
    case WM_LBUTTONUP:
      if (focusable) return LookChange{STATE_HOVER, 153};
      break;
    case UIM_KILLFOCUS: return LookChange{STATE_NORMAL, 102};
    case UIM_SETFOCUS: return LookChange{STATE_FOCUSED, 204};
    default: break;
  }
  return std::nullopt;
}

RectF CaptionRect(float width, float height, int captionWidth, int captionHeight, bool pressed) {
  const float shift = pressed ? 1.0f : 0.0f;
  // For example, width 80, height 24 and a 40 x 14 caption give x = 3 + (74 - 40) / 2 + 0 + 1 = 21
  // and y = 3 + (18 - 14) / 2 = 5; pressed gives 22 and 6. A caption wider than the area gets a
  // negative offset and is cut by CaptionClip.
  const float x = 3 + ((width - 6) - static_cast<float>(captionWidth)) / 2 + shift + 1;
  const float y = 3 + ((height - 6) - static_cast<float>(captionHeight)) / 2 + shift;
  return RectF{x, y, static_cast<float>(captionWidth), static_cast<float>(captionHeight)};
}

RectF CaptionClip(float width, float height) { return RectF{3, 3, width - 6, height - 6}; }
