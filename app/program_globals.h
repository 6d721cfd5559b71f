#pragma once
// The program's globals: its one BoardAutomation (game window, hot key
// identifier, screenshot bitmap, tile type count, board and empty-cell
// reference) and the skinned window module's shared edit menu, whose items
// the module's start-up adds (the menu object itself lives as long as the
// process: skin/menu/popup_menu.h). They live from ConstructGlobals, the
// first step of the start-up, to DestroyGlobals, the release routine that
// the program's end runs once; capture and clearing only change what they
// hold.
#include "automation/board.h"

// Before the first Home press: no game window (0), hot key identifier 0,
// a screenshot bitmap without image, 209 empty cells; the edit menu empty.
void ConstructGlobals();

// Releases the screenshot bitmap's image, then the automation with its
// board, the cells' images and the empty-cell reference, then the edit
// menu's items. Nothing to do when the globals do not exist.
void DestroyGlobals();

bool GlobalsExist();

// The program's board automation; a fatal error when the globals do not
// exist.
BoardAutomation& Automation();
