#pragma once
// controls/: our skinned controls, and this folder's main header: the kit
// the form loader (app/form/) builds the main window from. Each control is
// a small window class of its own (control_window.h) that draws itself
// with GDI+ from its stored captions, texts and pictures, and raises its
// events through typed callbacks:
//
//   window_skin.h   frame, title bar with minimise and close, background
//   push_button.h   four state pictures, event 0 on a click
//   check_box.h     six state pictures, flips then raises event 0
//                   (both clicked as a whole: clickable_control.h)
//   group_box.h     title and icon; holds other controls
//   text_box.h      read-only multi-line text
//   picture_box.h   a picture, or an animated GIF playing in a loop
//
// control_kit.h starts GDI+ (through the process's one start-up,
// runtime/gdiplus_startup.h) and holds the font; one ControlKit must live
// while controls exist. The controls draw with runtime/'s GDI and GDI+
// owners and DIB surfaces; gdiplus_objects.h makes the objects they share.
// The layout arithmetic, the state-picture choice, the pointer's press
// tracking and the frame timing are portable and tested natively:
// control_geometry.h, state_pictures.h, press_tracker.h, frame_schedule.h,
// window_skin_layout.h, text_lines.h.
//
// May include: runtime/, resources/.
// (The order of all folders is tools/layers.txt.)
#include "controls/check_box.h"
#include "controls/control_kit.h"
#include "controls/group_box.h"
#include "controls/picture_box.h"
#include "controls/push_button.h"
#include "controls/text_box.h"
#include "controls/window_skin.h"
