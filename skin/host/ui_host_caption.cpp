// The host's caption layout: its caption buttons right to left from the
// top right corner, and the title label from the icon (or the left edge) to
// the leftmost button. Run by every paint of the skin.
#include "skin/elements/caption_button.h"
#include "skin/elements/caption_button_look.h"
#include "skin/elements/ui_label.h"
#include "skin/host/ui_host.h"

void UIHost::LayoutCaption() {
  const CaptionPlacement placement = PlaceCaption(size.width, frameFlags, captionButtons.size());
  if (!placement.moves) return;
  for (std::size_t i = 0; i < captionButtons.size(); ++i) {
    if (captionButtons[i]) captionButtons[i]->Move(placement.buttonX[i], kCaptionButtonY);
  }
  if (placement.title && titleLabel && titleLabel->Cell() != nullptr) {
    const RectF& r = placement.titleRect;
    titleLabel->Move(static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.width),
                     static_cast<int>(r.height), 0);
  }
}
