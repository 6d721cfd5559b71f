#pragma once
// module/: start-up of the skinned window module and what it shares
// process-wide, and this folder's main header.
//
// - module_startup.h: UIModuleInit, which the program calls once on the
//   user-interface thread before its first window; nothing in the module
//   works before it has run.
// - module_globals.h: the globals start-up sets (Windows version,
//   DefaultFont, DefaultCursor, CaptionSprite, ClassIcon). They live until
//   the process ends and are only read after start-up: the module never
//   deletes DefaultFont, and an element holding it never frees it.
// - ui_class.h: the window class "Ex_DirectUI" in which the message boxes
//   and menus make their windows.
// - skin_pictures.h: the pictures compiled into the program's resources.
#include "skin/module/module_globals.h"
#include "skin/module/module_startup.h"
#include "skin/module/skin_pictures.h"
#include "skin/module/ui_class.h"
