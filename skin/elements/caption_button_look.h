#pragma once
// The caption buttons' geometry and actions as pure tables (no windows.h):
// the sprite cell of each kind and state, which buttons a set of frame
// flags makes and how wide they are, where the caption layout puts the
// buttons and the title, and what a click does. caption_button.h draws and
// posts them.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "skin/platform/rect_f.h"

// The caption-button sprite: one group of three cells (normal, hover,
// pressed) per look, close first, each cell followed by a transparent
// column.
constexpr int kCaptionSpriteWidth = 729;
constexpr int kCaptionSpriteHeight = 20;

// The source rectangle of a look in the sprite: x from the table of kinds
// and states, y 2, the close cells 39 wide and the others 28. The cells are
// 18 rows high, rows 2 to 19: the sprite has no row 20 to read. A
// maximise button shows the restore look while its window is maximised.
// The focused (3) and disabled (-1) states draw the normal cell; any other
// kind or state gives the empty rectangle.
RectF CaptionSpriteCellFor(std::uint32_t kind, int state, bool maximised);

// The kinds of caption button the frame flags ask for, in creation order:
// close, maximise, minimise, custom 1 to 4.
std::vector<std::uint32_t> CaptionKinds(std::uint32_t frameFlags);
// 39 for the close button, 28 for every other kind.
int CaptionButtonWidth(std::uint32_t kind);

// Where UIHost::LayoutCaption puts the caption: the buttons' x in list
// order (all at y kCaptionButtonY, their size unchanged), and the title's
// rectangle when the frame has one.
constexpr int kCaptionButtonY = 7;
constexpr int kCaptionButtonHeight = 19;
struct CaptionPlacement {
  bool moves = false;           // false for frame flags 0: nothing is moved
  std::vector<int> buttonX;
  bool title = false;
  RectF titleRect;
};
CaptionPlacement PlaceCaption(int windowWidth, std::uint32_t frameFlags, std::size_t buttonCount);

// What a click on a caption button does to its window.
enum class CaptionAction {
  None,      // disabled, custom kinds (the host's click hook hears of them), or already minimised
  Close,     // WM_CLOSE
  Maximise,  // WM_SYSCOMMAND SC_MAXIMIZE
  Restore,   // WM_SYSCOMMAND SC_RESTORE
  Minimise,  // WM_SYSCOMMAND SC_MINIMIZE
};
CaptionAction CaptionClickAction(std::uint32_t kind, bool disabled, bool maximised, bool minimised);
