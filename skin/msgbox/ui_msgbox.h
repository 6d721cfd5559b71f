#pragma once
// UIMsgBox: the modal skinned message box (see msgbox.h).
#include <windows.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "runtime/bytes.h"
#include "skin/elements/frame_flags.h"
#include "skin/msgbox/msgbox_layout.h"

// The optional parameters of UIMsgBox; each member holds its default.
struct MsgBoxOptions {
  int buttons = UIMB_OK;                 // one of the six button sets
  std::string title = "提示：";          // window title
  // 0 no icon; 16, 32, 48, 64 or 128 picks the icon cell and is the beep
  // type too.
  int iconType = 0;
  // Called once the box is complete, before it is shown: (box, width,
  // height).
  std::function<void(HWND box, int width, int height)> onCreated;
  bool beep = true;                      // beep when an icon is shown
  bool centreOnOwner = false;            // centre on the owner window, not the work area
  std::uint32_t frameFlags = FRAME_TITLE | FRAME_CLOSE;
  // Captions of the buttons, right to left; omitted: the set's captions. A
  // button the set has no code for closes the box with UIMB_IDCANCEL.
  std::optional<std::vector<std::string>> buttonTexts;
  int defaultButton = 1;                 // 1-based; the button with the keyboard focus
  // With ownSkin the box is skinned by the six values below instead of its
  // owner's skin or the default one.
  bool ownSkin = false;
  Bytes skinImage;                       // encoded background picture
  std::optional<int> alpha;              // 0-255; omitted: opaque
  std::optional<int> backgroundMode;     // BG_*; omitted: 0
  std::optional<int> borderStyle;        // BORDER_*; omitted: 0
  std::optional<bool> blur;              // omitted: on Windows 6 or later when alpha is given
  RECT nineGrid{};                       // all zero: no nine-grid
  int showAnimation = 0;                 // ANIM_*; 0 a plain show
  std::optional<int> closeAnimation;     // ANIM_*; applied only when given
};

// Shows a modal box owned by owner (may be null) with text (GBK; line
// breaks start new lines) and runs its own message loop until the box is
// gone; the owner is disabled meanwhile and keyboard and mouse input meant
// for other windows is dropped, while everything else (timers, painting,
// the hot key) goes on. The owner is enabled again before the box goes, so
// that the window active before the box gets the keyboard back.
// Answers the code of the button that closed the box; UIMB_IDCANCEL when
// it was closed otherwise, could not be made, or the thread was asked to
// quit (the quit is posted again once the box is gone).
int UIMsgBox(HWND owner, const std::string& text, const MsgBoxOptions& options = {});
