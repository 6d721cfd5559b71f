/*
 * Maps caption-button kinds and states to cells of the caption sprite, turns frame flags into the
 * list of buttons in creation order, and lays them out leftward from the window's right edge, with
 * the title filling what remains. It also chooses what a click does. CaptionKinds gives the order
 * that PlaceCaption's buttonX follows, one x per button. Everything here is arithmetic on the
 * arguments alone.
 */
#include "skin/elements/caption_button_look.h"

#include "skin/elements/element_states.h"
#include "skin/elements/frame_flags.h"

namespace {

constexpr float kCellTop = 2;
// 18 rows: the sprite's 20 minus the top 2.
constexpr float kCellHeight = kCaptionSpriteHeight - kCellTop;
constexpr int kCloseWidth = 39;
constexpr int kOtherWidth = 28;
// The caption layout steps 28 pixels for every button, the close button's
// 39 included, after leaving 12 pixels for the close button's overhang.
constexpr int kLayoutStep = 28;
constexpr int kRightMargin = 5;
constexpr int kCloseOverhang = 12;
constexpr int kTitleXWithIcon = 29;
constexpr int kTitleXWithoutIcon = 11;
constexpr int kTitleY = 11;
constexpr int kTitleHeight = 18;

constexpr std::uint32_t kKindsInOrder[] = {FRAME_CLOSE,   FRAME_MAXIMIZE, FRAME_MINIMIZE, FRAME_CUSTOM1,
                                          FRAME_CUSTOM2, FRAME_CUSTOM3,  FRAME_CUSTOM4};

// The x of a look's normal cell; -1 for a kind with no look.
int LookX(std::uint32_t kind, bool maximised) {
  switch (kind) {
    case FRAME_CLOSE: return 0;
    // Each look is three cells, each followed by a transparent column. The close look is 3 × 40 =
    // 120 wide and every other look 3 × 29 = 87, so the looks start at 120, 207, 294 and so on.
    case FRAME_MAXIMIZE: return maximised ? 207 : 120;
    case FRAME_MINIMIZE: return 294;
    case FRAME_CUSTOM1: return 381;
    case FRAME_CUSTOM2: return 468;
    case FRAME_CUSTOM3: return 555;
    case FRAME_CUSTOM4: return 642;
    default: return -1;
  }
}

// The cell of a state within its look: 0 normal, 1 hover, 2 pressed; -1
// for a state with no cell.
int CellIndex(int state) {
  switch (state) {
    case STATE_NORMAL:
    case STATE_FOCUSED:
    // Focused and disabled have no cells of their own and reuse the normal cell.
    case STATE_DISABLED: return 0;
    case STATE_HOVER: return 1;
    case STATE_PRESSED: return 2;
    default: return -1;
  }
}

}  // namespace

int CaptionButtonWidth(std::uint32_t kind) { return kind == FRAME_CLOSE ? kCloseWidth : kOtherWidth; }

RectF CaptionSpriteCellFor(std::uint32_t kind, int state, bool maximised) {
  const int lookX = LookX(kind, maximised);
  const int cell = CellIndex(state);
  if (lookX < 0 || cell < 0) return RectF{};
  const int width = CaptionButtonWidth(kind);
  // One transparent column follows every cell.
  const int x = lookX + cell * (width + 1);
  return RectF{static_cast<float>(x), kCellTop, static_cast<float>(width), kCellHeight};
}

std::vector<std::uint32_t> CaptionKinds(std::uint32_t frameFlags) {
  std::vector<std::uint32_t> kinds;
  for (std::uint32_t kind : kKindsInOrder)
    if (frameFlags & kind) kinds.push_back(kind);
  return kinds;
}

CaptionPlacement PlaceCaption(int windowWidth, std::uint32_t frameFlags, std::size_t buttonCount) {
  CaptionPlacement placement;
  // With no flags, moves stays false and buttonX stays empty.
  if (frameFlags == 0) return placement;
  placement.moves = true;
  int x = windowWidth - kRightMargin;
  if (frameFlags & FRAME_CLOSE) x -= kCloseOverhang;
  // Each button sits 28 left of the one before, so buttonX runs right to left. A width of 400 with
  // close and two others gives 395 − 12 = 383, then 355, 327 and 299.
  for (std::size_t i = 0; i < buttonCount; ++i) {
    x -= kLayoutStep;
    placement.buttonX.push_back(x);
  }
  if (frameFlags & FRAME_TITLE) {
    placement.title = true;
    const int titleX = (frameFlags & FRAME_ICON) ? kTitleXWithIcon : kTitleXWithoutIcon;
    // The title ends at the last button's x. In the example, with an icon it is 299 − 29 = 270
    // wide.
    placement.titleRect = RectF{static_cast<float>(titleX), kTitleY, static_cast<float>(x - titleX), kTitleHeight};
  }
  return placement;
}

CaptionAction CaptionClickAction(std::uint32_t kind, bool disabled, bool maximised, bool minimised) {
  // Disabled is checked first, so it overrides every kind.
  if (disabled) return CaptionAction::None;
  switch (kind) {
    case FRAME_CLOSE: return CaptionAction::Close;
    case FRAME_MAXIMIZE: return maximised ? CaptionAction::Restore : CaptionAction::Maximise;
    case FRAME_MINIMIZE: return minimised ? CaptionAction::None : CaptionAction::Minimise;
    default: return CaptionAction::None;
  }
}
