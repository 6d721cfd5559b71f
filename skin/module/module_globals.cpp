/*
 * Defines the module-wide globals, each starting as zero, null or empty.
 */
#include "skin/module/module_globals.h"

int OsMajorVersion = 0;
FontPtr DefaultFont;
HCURSOR DefaultCursor = nullptr;
LoadedImage CaptionSprite;
HICON ClassIcon = nullptr;
