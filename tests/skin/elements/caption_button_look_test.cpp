// The caption buttons' pure tables: the sprite cell of each kind and state,
// the buttons a frame makes, where the caption layout puts them and the
// title, and what a click does. Portable: run natively under the sanitizers
// and in the Windows build.
#include "skin/elements/caption_button_look.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "skin/elements/element_states.h"
#include "skin/elements/frame_flags.h"
#include "tests/skin/support/rect_f_printing.h"

namespace {

// Each kind's three cells share y 2 and height 18, and focused and disabled reuse the normal
// cell's x. Only the maximise kind changes with the maximised flag in these cases: its restore
// cells start at 207, which is the pressed maximise cell's 178 plus its 28 width plus one column.
TEST(CaptionSpriteCell, TheCellOfEveryKindAndState) {
  struct Case {
    const char* name;
    std::uint32_t kind;
    bool maximised;
    float normal, hover, pressed, width;
  };
  const Case cases[] = {
      {"close", FRAME_CLOSE, false, 0, 40, 80, 39},
      {"close, maximised window", FRAME_CLOSE, true, 0, 40, 80, 39},
      {"maximise", FRAME_MAXIMIZE, false, 120, 149, 178, 28},
      {"restore", FRAME_MAXIMIZE, true, 207, 236, 265, 28},
      {"minimise", FRAME_MINIMIZE, false, 294, 323, 352, 28},
      {"custom 1", FRAME_CUSTOM1, false, 381, 410, 439, 28},
      {"custom 2", FRAME_CUSTOM2, false, 468, 497, 526, 28},
      {"custom 3", FRAME_CUSTOM3, false, 555, 584, 613, 28},
      {"custom 4", FRAME_CUSTOM4, true, 642, 671, 700, 28},
  };
  // Only hover and pressed have cells of their own; normal, focused and disabled all map to the
  // normal x.
  for (const Case& c : cases) {
    const struct {
      int state;
      float x;
    } states[] = {{STATE_NORMAL, c.normal}, {STATE_FOCUSED, c.normal}, {STATE_DISABLED, c.normal},
                  {STATE_HOVER, c.hover},   {STATE_PRESSED, c.pressed}};
    for (const auto& s : states) {
      EXPECT_EQ(CaptionSpriteCellFor(c.kind, s.state, c.maximised), (RectF{s.x, 2, c.width, 18}))
          << c.name << " state " << s.state;
    }
  }
}

// Eight looks with three states each give 24 cells, and each cell must start exactly one column
// past the end of the cell before it.
TEST(CaptionSpriteCell, EveryCellLiesInsideTheSpriteAndIsFollowedByAClearColumn) {
  // The sprite's own layout: cells left to right, close first, each
  // followed by one transparent column, 729 pixels in all.
  const struct {
    std::uint32_t kind;
    bool maximised;
  } looks[] = {{FRAME_CLOSE, false},   {FRAME_MAXIMIZE, false}, {FRAME_MAXIMIZE, true}, {FRAME_MINIMIZE, false},
               {FRAME_CUSTOM1, false}, {FRAME_CUSTOM2, false},  {FRAME_CUSTOM3, false}, {FRAME_CUSTOM4, false}};
  std::vector<RectF> cells;
  for (const auto& look : looks) {
    for (int state : {STATE_NORMAL, STATE_HOVER, STATE_PRESSED})
      cells.push_back(CaptionSpriteCellFor(look.kind, state, look.maximised));
  }
  // Starting at 0 makes the close button's normal cell begin at the sprite's left edge.
  float nextX = 0;
  for (const RectF& cell : cells) {
    EXPECT_EQ(cell.x, nextX) << cell;
    EXPECT_GE(cell.y, 0) << cell;
    EXPECT_LE(cell.y + cell.height, kCaptionSpriteHeight) << cell << " reads below the sprite";
    EXPECT_LE(cell.x + cell.width, kCaptionSpriteWidth) << cell;
    // For example, close normal is 0 plus 39 plus 1, so the close hover cell must start at 40.
    nextX = cell.x + cell.width + 1;
  }
  // The last cell, custom 4 pressed at 700, is 28 wide, so it ends at 728 and nextX becomes 729;
  // that must equal the sprite width, which leaves no spare columns at the right.
  EXPECT_EQ(nextX, kCaptionSpriteWidth);
}

// An empty RectF means no cell.
TEST(CaptionSpriteCell, UnknownKindsAndStatesHaveNoCell) {
  EXPECT_EQ(CaptionSpriteCellFor(0, STATE_NORMAL, false), RectF{});
  EXPECT_EQ(CaptionSpriteCellFor(FRAME_TITLE, STATE_HOVER, false), RectF{});
  // The kind must be a single button flag; two flags together match no row.
  EXPECT_EQ(CaptionSpriteCellFor(FRAME_CLOSE | FRAME_MINIMIZE, STATE_NORMAL, false), RectF{});
  // 4 and -2 are state values the table does not know.
  EXPECT_EQ(CaptionSpriteCellFor(FRAME_CLOSE, 4, false), RectF{});
  EXPECT_EQ(CaptionSpriteCellFor(FRAME_MINIMIZE, -2, false), RectF{});
}

// CaptionKinds keeps only the button flags and always lists them in the order close, maximise,
// minimise, custom 1 to 4, whatever other bits are set.
TEST(CaptionKinds, TheButtonsAFrameMakesInCreationOrderWithTheirWidths) {
  EXPECT_EQ(CaptionKinds(FRAME_ICON | FRAME_TITLE | FRAME_CLOSE | FRAME_MINIMIZE),
            (std::vector<std::uint32_t>{FRAME_CLOSE, FRAME_MINIMIZE}));
  EXPECT_EQ(CaptionKinds(511 | FRAME_FROM_STYLES),
            (std::vector<std::uint32_t>{FRAME_CLOSE, FRAME_MAXIMIZE, FRAME_MINIMIZE, FRAME_CUSTOM1, FRAME_CUSTOM2,
                                        FRAME_CUSTOM3, FRAME_CUSTOM4}));
  EXPECT_TRUE(CaptionKinds(FRAME_ICON | FRAME_TITLE).empty());
  // These widths are the same as the sprite cells' widths, 39 for close and 28 for every other
  // kind.
  EXPECT_EQ(CaptionButtonWidth(FRAME_CLOSE), 39);
  EXPECT_EQ(CaptionButtonWidth(FRAME_MAXIMIZE), 28);
  EXPECT_EQ(CaptionButtonWidth(FRAME_CUSTOM4), 28);
}

// Buttons step left by their widths from the right edge, and the title runs up to the leftmost
// button. At width 320, close sits at 275 and ends at 314, so the title spans 11 to 275, 264 wide.
// At width 400, the positions run 355, then 327 (355 minus 28), then 299; the title starts at 29
// beside the icon and is 270 wide.
TEST(PlaceCaption, ButtonsRightToLeftAndTheTitleUpToTheLeftmost) {
  struct Case {
    const char* name;
    int width;
    std::uint32_t flags;
    std::size_t buttons;
    std::vector<int> buttonX;
    bool title;
    RectF titleRect;
  };
  const Case cases[] = {
      {"title and close", 320, FRAME_TITLE | FRAME_CLOSE, 1, {275}, true, {11, 11, 264, 18}},
      {"icon, title, close, maximise, minimise", 400, 31, 3, {355, 327, 299}, true, {29, 11, 270, 18}},
      {"maximise and minimise, no close", 300, FRAME_MAXIMIZE | FRAME_MINIMIZE, 2, {300 - 33, 300 - 61}, false, {}},
      {"icon and title alone", 200, FRAME_ICON | FRAME_TITLE, 0, {}, true, {29, 11, 200 - 5 - 29, 18}},
  };
  for (const Case& c : cases) {
    // The third argument is the number of buttons the frame made, which matches the length of
    // buttonX.
    const CaptionPlacement placement = PlaceCaption(c.width, c.flags, c.buttons);
    EXPECT_TRUE(placement.moves) << c.name;
    EXPECT_EQ(placement.buttonX, c.buttonX) << c.name;
    EXPECT_EQ(placement.title, c.title) << c.name;
    if (c.title) {
      EXPECT_EQ(placement.titleRect, c.titleRect) << c.name;
    }
  }

  // With frame flags 0, moves is false and nothing else is set.
  const CaptionPlacement none = PlaceCaption(320, 0, 0);
  EXPECT_FALSE(none.moves) << "frame flags 0 move nothing";
  EXPECT_TRUE(none.buttonX.empty());
  EXPECT_FALSE(none.title);
}

// Close and minimise do nothing when disabled. Maximise turns into Restore on a maximised window.
// Minimise does nothing on a minimised window. The custom kinds and kind 0 never act, whatever the
// window's state.
TEST(CaptionClickAction, WhatEachKindDoesToItsWindow) {
  struct Case {
    const char* name;
    std::uint32_t kind;
    bool disabled, maximised, minimised;
    CaptionAction action;
  };
  const Case cases[] = {
      {"close", FRAME_CLOSE, false, false, false, CaptionAction::Close},
      {"close, disabled", FRAME_CLOSE, true, false, false, CaptionAction::None},
      {"maximise", FRAME_MAXIMIZE, false, false, false, CaptionAction::Maximise},
      {"maximise on a maximised window", FRAME_MAXIMIZE, false, true, false, CaptionAction::Restore},
      {"minimise", FRAME_MINIMIZE, false, false, false, CaptionAction::Minimise},
      {"minimise an iconic window", FRAME_MINIMIZE, false, false, true, CaptionAction::None},
      {"minimise, disabled", FRAME_MINIMIZE, true, false, false, CaptionAction::None},
      {"custom 1", FRAME_CUSTOM1, false, false, false, CaptionAction::None},
      {"custom 4", FRAME_CUSTOM4, false, true, false, CaptionAction::None},
      {"no kind", 0, false, false, false, CaptionAction::None},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(static_cast<int>(CaptionClickAction(c.kind, c.disabled, c.maximised, c.minimised)),
              static_cast<int>(c.action))
        << c.name;
  }
}

}  // namespace
