#include "skin/module/module_globals.h"

ULONG_PTR GdiplusToken = 0;
int OsMajorVersion = 0;
FontPtr DefaultFont;
HCURSOR DefaultCursor = nullptr;
LoadedImage CaptionSprite;
HICON ClassIcon = nullptr;
