#pragma once
// The skinned message box's rules as plain data and arithmetic: its six
// button sets with their captions and result codes, the box and text
// rectangles grown to fit the text, the place of each button, the icon
// cells, the bands of the background strip and which messages the box's
// modal loop drops. Portable (no windows.h), tested natively by tables;
// the box itself is ui_msgbox.cpp.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "skin/platform/rect_f.h"

// Button sets (`buttons`).
constexpr int UIMB_OK = 0;
constexpr int UIMB_OKCANCEL = 1;
constexpr int UIMB_ABORTRETRYIGNORE = 2;
constexpr int UIMB_YESNOCANCEL = 3;
constexpr int UIMB_YESNO = 4;
constexpr int UIMB_RETRYCANCEL = 5;

// Result codes. A box closed without a button (Esc, the close caption
// button, a box that could not be made) answers UIMB_IDCANCEL.
constexpr int UIMB_IDOK = 0;
constexpr int UIMB_IDCANCEL = 1;
constexpr int UIMB_IDABORT = 2;
constexpr int UIMB_IDRETRY = 3;
constexpr int UIMB_IDIGNORE = 4;
constexpr int UIMB_IDYES = 5;
constexpr int UIMB_IDNO = 6;

// One button of a set: its caption (GBK) and the code it answers.
struct MsgBoxButtonEntry {
  std::string caption;
  int code = UIMB_IDCANCEL;
};

// The buttons of a set, button 1 (the rightmost) first; none for a value
// outside UIMB_OK .. UIMB_RETRYCANCEL.
std::vector<MsgBoxButtonEntry> MsgBoxButtonSet(int buttons);

// The code of button `index` (1-based) of a set; none when the set has no
// such button.
std::optional<int> MsgBoxButtonCode(int buttons, int index);

// The box on the screen and its text in the box, floats like the rest of
// the box's arithmetic (truncated where a window or element takes whole
// pixels).
struct MsgBoxGeometry {
  RectF box;   // screen position and size
  RectF text;  // the label, in box coordinates
};

// Box 320 x 150 centred in reference (screen left, top, width, height),
// its text at (30, 43) or, with an icon, (85, 43), 60 or 120 narrower than
// the box and 100 lower. A text wider or taller than that area grows the
// box by as much (centred again) and the text area to the text's size plus
// 10 across or 5 down; the box never shrinks. A text less than 30 high is
// moved 4 pixels down.
MsgBoxGeometry LayOutMsgBox(const RectF& reference, bool withIcon, float textWidth, float textHeight);

// Button `index` (1-based, 1 the rightmost) of a box of that size: 70 x 24,
// its left edge 75 * index + 10 left of the box's right edge, its top 36
// above the bottom.
constexpr int kMsgBoxButtonWidth = 70;
constexpr int kMsgBoxButtonHeight = 24;
RectF MsgBoxButtonRect(int index, float boxWidth, float boxHeight);

// The box's icon: the 40 x 40 cell of the icon strip for an icon type (16,
// 32, 48, 64, 128; any other shows the first cell), drawn at (30, 40).
constexpr int kMsgBoxIconSize = 40;
int MsgBoxIconCellLeft(int iconType);
constexpr RectF kMsgBoxIconPlace{30, 40, 40, 40};

// One band of the background strip: rows of the strip's first column
// stretched over a destination of the box, upside down when flipped.
struct StripBand {
  RectF source;
  RectF destination;
  bool flipped = false;
};
// The three bands of a width x height box: the strip's top 96 rows, then
// the 21 rows above row 97 upside down over the middle, then its 31 rows
// from row 129 at the bottom; 7 pixels in from the sides.
std::vector<StripBand> MsgBoxStripBands(float width, float height);

// The colour of every whole row of a band's destination, top first, as
// premultiplied 0xAARRGGBB: the band's source rows of `column` (the strip's
// first column, row 0 first, premultiplied) stretched over the destination's
// height, each row taking the linear mix of the two source rows whose
// centres lie around its own centre (the first and the last source row held
// beyond them); read from the bottom up when the band is flipped. Empty
// when the band has no whole row or its source lies outside the column.
std::vector<std::uint32_t> StripBandRows(const StripBand& band, const std::vector<std::uint32_t>& column);

// The modal loop of a box drops the keyboard (and WM_INPUT) and mouse
// messages meant for any other window; everything else goes on.
bool MsgBoxLoopDrops(std::uint32_t message, bool forTheBox);
