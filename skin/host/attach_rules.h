#pragma once
// The arithmetic of UIHost::Attach: which caption parts a window gets from
// the frame flags given (or from its styles), and where the caption
// buttons go before the caption is first laid out. Portable (no
// windows.h): tested natively.
#include <cstdint>
#include <optional>
#include <vector>

#include "skin/elements/caption_button_look.h"
#include "skin/elements/frame_flags.h"

// The frame flags the host keeps. Omitted, or with FRAME_FROM_STYLES (which
// stays in the value): icon, title and close, and maximise and minimise
// when the window has those boxes. An explicit 0 gives no caption at all.
inline std::uint32_t AttachFrameFlags(std::optional<std::uint32_t> given, bool hasMaximizeBox, bool hasMinimizeBox) {
  std::uint32_t flags = given.value_or(0);
  if (!given || (flags & FRAME_FROM_STYLES) != 0) {
    flags |= FRAME_ICON | FRAME_TITLE | FRAME_CLOSE;
    if (hasMaximizeBox) flags |= FRAME_MAXIMIZE;
    if (hasMinimizeBox) flags |= FRAME_MINIMIZE;
  }
  return flags;
}

// Attach adds the system menu unless the caption is explicitly 0.
inline bool AttachAddsSystemMenu(std::optional<std::uint32_t> given) { return !given || *given != 0; }

// A caption button as Attach first places it, at y kCaptionButtonY and
// kCaptionButtonHeight high.
struct CaptionButtonPlace {
  std::uint32_t kind = 0;
  int x = 0;
  int width = 0;
};

// The buttons of the frame flags in creation order (CaptionKinds), right
// to left without gaps, the first one's right edge 12 pixels inside the
// window's, each as wide as its kind (CaptionButtonWidth). The caption
// layout moves them before anything reaches the screen.
inline std::vector<CaptionButtonPlace> ProvisionalCaptionButtons(std::uint32_t frameFlags, int windowWidth) {
  std::vector<CaptionButtonPlace> places;
  int x = windowWidth - 12;
  for (std::uint32_t kind : CaptionKinds(frameFlags)) {
    const int width = CaptionButtonWidth(kind);
    x -= width;
    places.push_back(CaptionButtonPlace{kind, x, width});
  }
  return places;
}
