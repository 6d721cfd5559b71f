/*
 * Push button picks its state picture from its enabled, hot and pressed state and draws it as a
 * nine-grid. The caption is then drawn centred over the picture. A click on any part raises the
 * click event.
 */
#include "controls/push_button.h"

#include "controls/control_kit.h"
#include "controls/state_pictures.h"

namespace {

const char kClassName[] = "ControlPushButton";
// The state pictures' rounded corners stay as drawn.
constexpr GridMargins kPictureMargins = {6, 6, 6, 6};
constexpr ARGB kCaptionColour = 0xFFFFFFFF;
constexpr ARGB kDisabledCaptionColour = 0xFFE4E8EE;

}  // namespace

PushButton::PushButton(HWND parent, const ControlRect& place, std::string caption, const std::vector<Bytes>& pictures)
    : caption_(std::move(caption)) {
  DecodePictures(pictures_, pictures);
  CreateControl(kClassName, parent, place);
}

void PushButton::SetCaption(const std::string& caption) { Update(caption_, caption); }

int PushButton::ShownPicture() const {
  // A button without a window counts as disabled.
  const bool enabled = Handle() != nullptr && IsWindowEnabled(Handle());
  // The button's hot and pressed state is read from part 0 of the press tracker.
  return PushButtonPictureFor(enabled, Pointer().ShowsHot(0), Pointer().ShowsPressed(0));
}

void PushButton::DrawLook(GpGraphics* graphics, int width, int height) {
  const int shown = ShownPicture();
  // A state whose picture is missing or did not decode is an empty Picture, which draws nothing,
  // so only the caption shows.
  DrawPictureNineGrid(graphics, pictures_[static_cast<std::size_t>(shown)], kPictureMargins,
                      ControlRect{0, 0, width, height});
  // The caption sinks by a pixel while pressed, as the picture does.
  const float sink = shown == kButtonPressed ? 1.0f : 0.0f;
  const Gdiplus::RectF box(0, sink, static_cast<float>(width), static_cast<float>(height));
  DrawControlText(graphics, caption_, box, shown == kButtonDisabled ? kDisabledCaptionColour : kCaptionColour,
                  TextAlign::Centre, true);
}

void PushButton::PartClicked(int) {
  // Any clicked part raises the button's single click event.
  RaiseClick();
}
