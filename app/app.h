#pragma once
// app/: the program itself, standing on the host run time (runtime/), the
// board automation (automation/), the skinned window module (skin/) and the
// form loader (app/form/), which builds the main window from our skinned
// controls (controls/). This folder's main header.
//
// May include: skin/module/, skin/msgbox/, skin/menu/, skin/popup/,
// skin/host/, skin/elements/, skin/element/, skin/paint/, skin/text/,
// skin/platform/, app/form/, controls/, automation/, runtime/, resources/.
// (The order of all folders is tools/layers.txt.)
//
// - program_entry.h: ProgramEntry, the start-up in its order; main.cpp
//   hands it to RunHostProgram.
// - program_globals.h: the program's globals (its one BoardAutomation, the
//   edit menu's items), constructed first at start-up and released once,
//   by the release routine, when the program ends.
// - main_form.h: the main window's form: units, places, texts, pictures,
//   music.
// - main_window.h: MainWindow owns the loaded form, binds the handlers to
//   its events and makes the handlers' calls on the real platform.
// - main_window_handlers.h: the four handlers, portable, over the calls
//   they make (MainWindowPlatform).
// - main_window_texts.h: the texts in GBK and the web addresses, portable.
// - start_up_report.h: what the end-to-end test build of the program
//   reports of its start and end; the program itself reports nothing.
#include "app/main_form.h"
#include "app/main_window.h"
#include "app/main_window_handlers.h"
#include "app/main_window_texts.h"
#include "app/program_entry.h"
#include "app/program_globals.h"
#include "app/start_up_report.h"
