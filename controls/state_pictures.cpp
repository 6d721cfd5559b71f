/*
 * Maps a control's state flags to an index into its state pictures; disabled wins over everything,
 * and pressed wins over hot.
 */
#include "controls/state_pictures.h"

int PushButtonPictureFor(bool enabled, bool hot, bool pressed) {
  if (!enabled) return kButtonDisabled;
  if (pressed) return kButtonPressed;
  return hot ? kButtonHot : kButtonNormal;
}

int CaptionButtonPictureFor(bool hot, bool pressed) {
  if (pressed) return kCaptionPressed;
  return hot ? kCaptionHot : kCaptionNormal;
}

int CheckBoxPictureFor(bool checked, bool hot, bool pressed) {
  // Adds the caption-button offset to the start of the row: checked and hot gives 3 + 1 = 4, which
  // is kBoxCheckedHot.
  return (checked ? kBoxChecked : kBoxUnchecked) + CaptionButtonPictureFor(hot, pressed);
}
