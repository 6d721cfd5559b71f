#pragma once
// msgbox/: the skinned message box, and this folder's main header.
//
// May include: skin/menu/, skin/popup/, skin/host/, skin/elements/,
// skin/element/, skin/paint/, skin/text/, skin/platform/, runtime/,
// resources/.
// (The order of all folders is tools/layers.txt.)
//
// - ui_msgbox.h: UIMsgBox, the modal box: a window of class "Ex_DirectUI"
//   taken over by a UIHost, with a frosted background strip, an optional
//   round icon, the message in a UILabel and one to three UIButtons. It
//   grows to fit its text, takes its skin from its owner's host when the
//   owner has one (else the module's default translucent skin), beeps,
//   closes on Esc, and answers the code of the button that closed it.
// - modal_owner.h: the box's modality: its owner disabled while it is
//   open and enabled again before it goes, so that the activation returns
//   as it does when the system's own boxes go.
// - msgbox_background.h: the strip and the icon painted over the skin.
// - msgbox_layout.h: its rules as portable tables and arithmetic.
//
// The box's host, label and buttons belong to the UIMsgBox call and are
// released when it returns, after the box window is gone; the result is
// kept in the call's own state.
#include "skin/msgbox/modal_owner.h"
#include "skin/msgbox/msgbox_background.h"
#include "skin/msgbox/msgbox_layout.h"
#include "skin/msgbox/ui_msgbox.h"
