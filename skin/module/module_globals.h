#pragma once
// Values every part of the skinned window module shares. UIModuleInit sets
// them once on the user-interface thread during program start-up; afterwards
// they are only read. Nothing in the module works before start-up has run.
#include "runtime/gdiplus_owners.h"
#include "runtime/loaded_image.h"

// Major version of the running Windows; 6 or more is Vista or later.
extern int OsMajorVersion;
// The elements' default font (12 pixels, regular); null when no candidate
// family exists, and then texts drawn with it produce nothing.
extern FontPtr DefaultFont;
// Class cursor of "Ex_DirectUI" and every host's default cursor.
extern HCURSOR DefaultCursor;
// The caption buttons' sprite; empty when it could not be decoded.
extern LoadedImage CaptionSprite;
// The icon the window class was registered with (none in this program).
extern HICON ClassIcon;
