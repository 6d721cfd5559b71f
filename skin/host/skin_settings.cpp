/*
 * Fills a host's skin settings from attach options, putting in each default where an option is
 * empty, decodes and releases the skin image, and turns a cursor id or handle into the cursor
 * used.
 */
#include "skin/host/skin_settings.h"

#include "skin/paint/skin_styles.h"
#include "skin/platform/module_values.h"

void SkinSettings::TakeOptions(const AttachOptions& options, bool hadThickFrame) {
  alpha_ = options.alpha.value_or(-1);
  if (options.skinSource) skinSource_ = *options.skinSource;
  backgroundMode_ = options.backgroundMode.value_or(BG_NATURAL);
  reserved32_ = options.reserved32.value_or(1);
  borderStyle_ = options.borderStyle.value_or(BORDER_ROUNDED);
  resizable_ = options.resizable.value_or(hadThickFrame);
  dragMove_ = options.dragMove.value_or(true);
  // An opaque window (alpha -1) never blurs, whatever the option says; a layered one defaults to
  // blur when the OS major version is above 5.
  blur_ = alpha_ == -1 ? false : options.blur.value_or(OsMajorVersion() > 5);
  fadeEffects_ = options.fadeEffects.value_or(true);
  nineGrid_ = options.nineGrid.value_or(RECT{});
}

void SkinSettings::DecodeImage(const Bytes& bytes) { skinImage_ = LoadImageFromBytes(bytes); }

void SkinSettings::Release() {
  // The image is disposed only when no skin source is set.
  if (skinSource_ == nullptr) DisposeImage(skinImage_);
  frameFlags_ = 0;
}

void SkinSettings::SetCursor(ULONG_PTR value, bool isHandle) {
  // Without isHandle, value is a system cursor id loaded with no module.
  cursor_ = isHandle ? reinterpret_cast<HCURSOR>(value) : LoadCursorA(nullptr, MAKEINTRESOURCEA(value));
}
