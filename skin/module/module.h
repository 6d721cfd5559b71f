#pragma once
// module/: start-up of the skinned window module, and this folder's main
// header. It stands on top of the module: its start-up touches every part.
//
// May include: skin/msgbox/, skin/menu/, skin/popup/, skin/host/,
// skin/elements/, skin/element/, skin/paint/, skin/text/, skin/platform/,
// runtime/, resources/.
// (The order of all folders is tools/layers.txt.)
//
// - module_startup.h: UIModuleInit, which the program calls once on the
//   user-interface thread before its first window; nothing in the module
//   works before it has run. It makes the values the whole module reads
//   (Windows version, DefaultFont, DefaultCursor, CaptionSprite, ClassIcon)
//   and publishes them once; the parts below read them, read-only, through
//   skin/platform/module_values.h.
// - ui_class.h: the window class "Ex_DirectUI" in which the message boxes
//   and menus make their windows.
//
// The pictures compiled into the program are skin/platform/skin_pictures.h.
#include "skin/module/module_startup.h"
#include "skin/module/ui_class.h"
