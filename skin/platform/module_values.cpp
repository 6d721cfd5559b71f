/*
 * Stores the one published set of module values and reads them back; later publications are
 * refused.
 */
#include "skin/platform/module_values.h"

#include <utility>

namespace {

// Written once, by PublishModuleValues; read by everything else.
ModuleValues published;
// Separate flag, so an all-default publication still counts as the one.
bool isPublished = false;

}  // namespace

bool PublishModuleValues(ModuleValues values) {
  if (isPublished) return false;
  published = std::move(values);
  isPublished = true;
  return true;
}

int OsMajorVersion() { return published.osMajorVersion; }
GpFont* DefaultFont() { return published.defaultFont.get(); }
HCURSOR DefaultCursor() { return published.defaultCursor; }
const LoadedImage& CaptionSprite() { return published.captionSprite; }
HICON ClassIcon() { return published.classIcon; }
