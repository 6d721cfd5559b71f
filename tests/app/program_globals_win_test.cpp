// The program's globals from construction to release: the state before the
// first Home press, and a release after a capture as well as without one.
#include <gtest/gtest.h>

#include "app/program_globals.h"
#include "skin/menu/edit_menu_items.h"
#include "skin/menu/popup_menu.h"

namespace {

TEST(ProgramGlobals, BeforeTheFirstHomePressNothingIsFoundCapturedOrKnown) {
  ConstructGlobals();
  ASSERT_TRUE(GlobalsExist());
  const BoardAutomation& automation = Automation();
  EXPECT_EQ(0, automation.GameWindow);
  EXPECT_EQ(0, automation.HotkeyId);
  EXPECT_FALSE(automation.ScreenBitmap.HasImage());
  EXPECT_EQ(-1, BitmapDepth(automation.ScreenBitmap));
  EXPECT_EQ(0, automation.TileTypeCount);
  EXPECT_TRUE(automation.EmptyTileImage.empty());
  EXPECT_TRUE(EditContextMenu.Items().empty());
  EXPECT_EQ(0, EditContextMenu.FixedWidth());
  for (int cell = 1; cell <= BoardModel::kCells; ++cell) {
    EXPECT_EQ(0, automation.Board.Cell(cell).typeId) << cell;
    EXPECT_TRUE(automation.Board.Cell(cell).tileImage.empty()) << cell;
  }
  DestroyGlobals();
  EXPECT_FALSE(GlobalsExist());
}

TEST(ProgramGlobals, ReleaseAfterACaptureAndASecondReleaseDoNothingMore) {
  ConstructGlobals();
  AddEditMenuItems(EditContextMenu);  // as the module start-up does
  ASSERT_EQ(5u, EditContextMenu.Items().size());
  BoardAutomation& automation = Automation();
  ASSERT_TRUE(BitmapCreate(automation.ScreenBitmap, 640, 480, 24));
  automation.Board.Cell(1) = BoardCell{1, Bytes(2454, 0x11)};
  automation.Board.Cell(209) = BoardCell{2, Bytes(2454, 0x22)};
  automation.EmptyTileImage = Bytes(2454, 0x33);
  automation.TileTypeCount = 2;
  DestroyGlobals();
  EXPECT_FALSE(GlobalsExist());
  EXPECT_TRUE(EditContextMenu.Items().empty());
  DestroyGlobals();
  EXPECT_FALSE(GlobalsExist());

  // Constructed again, they start afresh.
  ConstructGlobals();
  EXPECT_FALSE(Automation().ScreenBitmap.HasImage());
  EXPECT_EQ(0, Automation().Board.Cell(1).typeId);
  DestroyGlobals();
}

}  // namespace
