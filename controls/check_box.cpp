/*
 * Builds a check box from decoded state pictures and a caption, paints the picture chosen from the
 * checked flag and the pointer's hot and pressed state at the left and the caption after it, and
 * flips the state on a click before raising the click event.
 */
#include "controls/check_box.h"

#include "controls/control_kit.h"
#include "controls/state_pictures.h"

namespace {

const char kClassName[] = "ControlCheckBox";
constexpr int kBoxSize = 15;
constexpr ARGB kCaptionColour = 0xFF22364F;

}  // namespace

CheckBox::CheckBox(HWND parent, const ControlRect& place, std::string caption, const std::vector<Bytes>& pictures)
    : caption_(std::move(caption)) {
  DecodePictures(pictures_, pictures);
  CreateControl(kClassName, parent, place);
}

// Centres the box vertically: with height 20, (20 - 15) / 2 = 2 puts it at y 2, and an odd
// remainder rounds down.
ControlRect CheckBox::BoxPlace(int height) { return ControlRect{0, (height - kBoxSize) / 2, kBoxSize, kBoxSize}; }

void CheckBox::SetChecked(bool checked) { Update(checked_, checked); }

int CheckBox::ShownPicture() const {
  return CheckBoxPictureFor(checked_, Pointer().ShowsHot(0), Pointer().ShowsPressed(0));
}

void CheckBox::DrawLook(GpGraphics* graphics, int width, int height) {
  const ControlRect box = BoxPlace(height);
  DrawPicture(graphics, pictures_[static_cast<std::size_t>(ShownPicture())], box);
  const float left = static_cast<float>(box.Right() + kCaptionGap);
  const Gdiplus::RectF captionBox(left, 0, static_cast<float>(width) - left, static_cast<float>(height));
  DrawControlText(graphics, caption_, captionBox, kCaptionColour, TextAlign::Near, true);
}

// The flip comes first so the handler reads the new state; RaiseClick is last because its handler
// may delete this control.
void CheckBox::PartClicked(int) {
  SetChecked(!checked_);
  RaiseClick();
}
