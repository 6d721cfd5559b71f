#pragma once
// One capture of the game window: its snapshot replaces ScreenBitmap and the
// board is recognised afresh from it.
#include "automation/board.h"
#include "automation/game_window_access.h"

// Snapshot of GameWindow into ScreenBitmap (no image when the snapshot is
// empty), TileTypeCount := 0, then RecogniseBoard.
void CaptureBoard(BoardAutomation& automation, GameWindowAccess& desktop);
