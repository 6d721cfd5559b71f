#pragma once
// Which of its state pictures a control shows. Portable.

// Push button: four pictures in this order.
enum PushButtonPicture { kButtonNormal = 0, kButtonHot = 1, kButtonPressed = 2, kButtonDisabled = 3, kButtonPictures = 4 };

// Check box: six pictures, unchecked then checked, each normal, hot,
// pressed.
enum CheckBoxPicture {
  kBoxUnchecked = 0,
  kBoxUncheckedHot = 1,
  kBoxUncheckedPressed = 2,
  kBoxChecked = 3,
  kBoxCheckedHot = 4,
  kBoxCheckedPressed = 5,
  kBoxPictures = 6,
};

// A title-bar button: three pictures, normal, hot, pressed.
enum CaptionButtonPicture { kCaptionNormal = 0, kCaptionHot = 1, kCaptionPressed = 2, kCaptionPictures = 3 };

// Pressed wins over hot; a disabled button shows only its disabled picture.
int PushButtonPictureFor(bool enabled, bool hot, bool pressed);
int CheckBoxPictureFor(bool checked, bool hot, bool pressed);
int CaptionButtonPictureFor(bool hot, bool pressed);
