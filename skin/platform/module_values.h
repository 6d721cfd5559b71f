#pragma once
// Values every part of the skinned window module reads: the module's
// start-up (skin/module/module_startup.h) makes them once, on the
// user-interface thread, and publishes them with one call; from then on
// they are only read, through the functions below, from any folder of the
// module. Nothing in the module works before start-up has run.
//
// They live until the process ends: nothing deletes DefaultFont or
// disposes CaptionSprite, and an element holding DefaultFont never frees
// it. GDI+'s start-up token is the whole program's (runtime/gdiplus_startup.h).
#include <windows.h>

#include "runtime/gdiplus_owners.h"
#include "runtime/loaded_image.h"

// What start-up makes, in the order it makes it.
struct ModuleValues {
  // Major version of the running Windows; 6 or more is Vista or later.
  int osMajorVersion = 0;
  // The elements' default font (12 pixels, regular); null when no
  // candidate family exists, and then texts drawn with it produce nothing.
  FontPtr defaultFont;
  // Class cursor of "Ex_DirectUI" and every host's default cursor.
  HCURSOR defaultCursor = nullptr;
  // The caption buttons' sprite; empty when it could not be decoded.
  LoadedImage captionSprite;
  // The icon the window class was registered with (none in this program).
  HICON classIcon = nullptr;
};

// Publishes what start-up made. Only the first publication counts: the
// values handed out (the default font, the sprite) must stay valid for the
// life of the process, so a later one is refused (false) and its values
// are released.
bool PublishModuleValues(ModuleValues values);

// The published values; zero, null or empty before start-up.
int OsMajorVersion();
GpFont* DefaultFont();
HCURSOR DefaultCursor();
const LoadedImage& CaptionSprite();
HICON ClassIcon();
