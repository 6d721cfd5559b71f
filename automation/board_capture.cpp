#include "automation/board_capture.h"

#include "automation/tile_recognition.h"
#include "runtime/bitmap_image.h"

void CaptureBoard(BoardAutomation& automation, GameWindowAccess& desktop) {
  {
    const Bytes snapshot = desktop.Snapshot(automation.GameWindow);
    // An empty or unreadable snapshot leaves ScreenBitmap without an image,
    // so nothing of an earlier capture survives.
    if (!BitmapLoad(automation.ScreenBitmap, snapshot)) BitmapDestroy(automation.ScreenBitmap);
  }  // the snapshot bytes are released here; ScreenBitmap holds the pixels
  automation.TileTypeCount = 0;
  RecogniseBoard(automation);
}
