#pragma once
// CaptionButton: a close, maximise/restore, minimise or custom button in
// the caption of a hosted window.
//
// A text-free element drawn from the module's caption-button sprite
// (CaptionSprite): the cell of its kind and state stretched over the whole
// element. Every change of state fades from the old look to the new one on
// the element's fade timer (60 ms, step 51), starting at a level that
// depends on the event: a paint or mouse leave from 0, an enter from 102, a
// press or release from 153. A click posts the window what the system
// caption would (WM_CLOSE, or WM_SYSCOMMAND with SC_MAXIMIZE, SC_RESTORE or
// SC_MINIMIZE); custom kinds do nothing themselves, the host's click hook
// hears of them. The button is not focusable but takes the left press.
//
// The host makes one per caption kind of its frame flags at attach, owns
// them (`captionButtons`) and places them with UIHost::LayoutCaption.
#include <windows.h>

#include <cstdint>
#include <optional>

#include "skin/element/ui_element.h"
#include "skin/elements/caption_button_look.h"
#include "skin/elements/element_states.h"

constexpr int kCaptionFadeInterval = 60;

// The sprite cell a button of kind shows in state on window: the restore
// look while the window is maximised.
RectF CaptionSpriteCell(HWND window, std::uint32_t kind, int state);

class CaptionButton : public UIElement {
 public:
  CaptionButton() = default;

  // Stores kind, then creates the element at the top level of the host's
  // site (ELEM_CAPTION_BUTTON, not focusable, no cursor of its own, fade
  // interval 60); its first paint draws the normal look. Returns the
  // handle, or `cell` when already created.
  UIElement* Create(ElementSite& site, int x, int y, int width, int height, std::uint32_t kind, int visible = 1);
  std::uint32_t Kind() const { return kind; }

  // The looks and the click; answers 0 to UIM_QUERYPRESS (it takes the left
  // press) and -1 to everything else, so bound routines still run.
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

  // Draws the state's sprite cell into the bitmap, fading in from
  // startAlpha (0 when none); nothing when the state is the one drawn last
  // unless forced.
  void DrawState(int newState, bool force = false, std::optional<int> startAlpha = std::nullopt);

  // --- the record ---
  std::uint32_t kind = 0;   // FRAME_CLOSE, FRAME_MAXIMIZE, FRAME_MINIMIZE or FRAME_CUSTOM1-4
  int state = STATE_NORMAL; // the state last drawn

 private:
  void Click();
};
