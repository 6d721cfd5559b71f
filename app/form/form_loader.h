#pragma once
// app/form/: the form loader the program's main window is built by, and
// this folder's main header. It stands on our skinned controls (controls/)
// and on the run time (runtime/): the program shell, the music player, the
// timer unit, the window-procedure model.
//
// May include: controls/, runtime/, resources/.
// (The order of all folders is tools/layers.txt.)
//
// - form_description.h: a form as the program describes it (the window,
//   its units with their kinds, places, texts and pictures, and the
//   handlers bound to their events by name).
// - form.h: Form, the loader and the loaded form: builds the window and its
//   units, plays the form's music, raises created, may-close and the units'
//   events.
// - label_unit.h: the run time's label unit, a control that raises its
//   feedback event for each hot-key notification it receives (the timer
//   unit is runtime/'s: it needs no control).
//
// Who owns what: a Form owns its window, its units and its music player;
// it registers with the program shell, which shuts it down at the end of
// the program if it still lives. Windows only.
#include "app/form/form.h"
#include "app/form/form_description.h"
#include "app/form/label_unit.h"
