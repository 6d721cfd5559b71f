/*
 * Builds and maintains a hosted window's caption: a title label when the flags ask for one, and a
 * CaptionButton for each kind in the frame flags. Create places the buttons provisionally and
 * gives the title zero width. Layout later moves both to the positions PlaceCaption computes.
 * FollowWindowText keeps the title's text in step with the window's.
 */
#include "skin/host/host_caption.h"

#include <algorithm>

#include "skin/element/element_site.h"
#include "skin/elements/caption_button_look.h"
#include "skin/elements/frame_flags.h"
#include "skin/host/attach_rules.h"
#include "skin/paint/colour.h"
#include "skin/paint/paint_text.h"

namespace {

constexpr int kTitleTop = 11;
constexpr int kTitleHeight = 18;
constexpr int kTrimEllipsisCharacter = 3;  // StringTrimmingEllipsisCharacter

}  // namespace

std::string WindowText(HWND window) {
  char buffer[256] = {};
  const int length = GetWindowTextA(window, buffer, sizeof buffer);
  // The clamp keeps the length within the buffer: a negative or zero result gives an empty string,
  // and at most 255 characters are kept.
  return std::string(buffer, static_cast<std::size_t>(std::clamp(length, 0, 255)));
}

void HostCaption::Create(ElementSite& site, std::uint32_t frameFlags, int windowWidth) {
  // An explicit zero caption creates neither a title nor buttons.
  if (frameFlags == 0) return;
  if ((frameFlags & FRAME_TITLE) != 0) CreateTitle(site);
  // The buttons are rebuilt on every Create, while an existing title label object is reused.
  buttons_.clear();
  for (const CaptionButtonPlace& place : ProvisionalCaptionButtons(frameFlags, windowWidth)) {
    buttons_.push_back(std::make_unique<CaptionButton>());
    buttons_.back()->Create(site, place.x, kCaptionButtonY, place.width, kCaptionButtonHeight, place.kind);
  }
}

void HostCaption::CreateTitle(ElementSite& site) {
  if (!title_) title_ = std::make_unique<UILabel>();
  LabelOptions options;
  options.textColour = ArgbFromColour(0xFFFFFF, 250);
  options.autoTextColour = 1;
  options.trimming = kTrimEllipsisCharacter;
  options.textEffect = TEXT_GLOW;
  title_->Create(site, 0, kTitleTop, 0, kTitleHeight, WindowText(site.Window()), options);
}

void HostCaption::Layout(int width, std::uint32_t frameFlags) {
  const CaptionPlacement placement = PlaceCaption(width, frameFlags, buttons_.size());
  // When PlaceCaption reports nothing to move, the buttons and the title stay where they are.
  if (!placement.moves) return;
  for (std::size_t i = 0; i < buttons_.size(); ++i) {
    // buttonX is indexed in the same creation order as buttons_, since the placement was computed
    // for its size.
    if (buttons_[i]) buttons_[i]->Move(placement.buttonX[i], kCaptionButtonY);
  }
  // The title moves only once its label has a cell.
  if (placement.title && title_ && title_->Cell() != nullptr) {
    const RectF& r = placement.titleRect;
    title_->Move(static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.width),
                 static_cast<int>(r.height), 0);
  }
}

void HostCaption::FollowWindowText(std::uint32_t frameFlags, const char* text) {
  if ((frameFlags & FRAME_TITLE) == 0 || !title_) return;
  // A null text clears the title.
  title_->Text(text != nullptr ? std::string(text) : std::string());
}
