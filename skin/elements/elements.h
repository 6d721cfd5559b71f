#pragma once
// elements/: the concrete windowless elements, and this folder's main
// header.
//
// May include: skin/element/, skin/paint/, skin/text/, skin/platform/,
// runtime/, resources/.
// (The order of all folders is tools/layers.txt.)
//
// - text_element.h: TextElement, the base of the elements that draw a text:
//   font and string format holders, the text colour with its automatic
//   black or white, the text effect, the refused-create clean-up;
//   element_font.h: the font such an element holds.
// - ui_button.h: UIButton, the push button; ui_button_look.h: its states,
//   looks and caption placement as pure tables and arithmetic.
// - ui_label.h: UILabel, the text label; ui_label_layout.h: where its text
//   goes.
// - caption_button.h: CaptionButton, the close, maximise, minimise and
//   custom buttons of a host's caption; caption_button_look.h: their sprite
//   cells, layout and click actions as pure tables; element_states.h: the
//   visual states the buttons share; frame_flags.h: the caption parts a
//   host has, which are the caption buttons' kinds.
//
// The menu item element lives with the popup menus it serves (menu/).
//
// Each element object belongs to whoever made it (the message box, the
// popup menu, the host for its caption buttons and title); an element owns
// its text, its font unless it is DefaultFont, and its string format, and
// releases them when it is destroyed.
#include "skin/elements/caption_button.h"
#include "skin/elements/text_element.h"
#include "skin/elements/ui_button.h"
#include "skin/elements/ui_label.h"
