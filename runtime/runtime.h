#pragma once
// runtime/: our stand-in for the host run time the program stands on, and
// this folder's main header. The program calls these facilities; they know
// nothing of the board automation, the skinned window module or the program.
//
// May include: resources/.
// (The order of all folders is tools/layers.txt.)
//
// Portable (also built natively and tested under the sanitizers):
// - bytes.h: Bytes, the byte sequence every facility hands around.
// - bitmap_image.h: the bitmap image facility (BMP files, pixel access).
// - compression.h: the data compression facility (header plus zlib stream).
// - wav_sound.h, music_stream.h: where a WAV file's samples lie, and how
//   they are cut into pieces for the device under each play mode.
// - period_rule.h, timer_period.h: the rules of writing a timer's period,
//   and the one operation the clearing run needs of its timer.
// - release_routine.h: the release routine that runs once at the end.
// - handler_copy.h: calling a stored handler that may end the object
//   storing it (a copy runs).
// - fatal_error.h: the run-time error box and the end with -1.
// - address_opener.h: an address opened with the "open" verb of a shell
//   handed in.
//
// Windows:
// - program.h: the program shell (start, EndProgram, the release routine,
//   shutdown of the platform objects still alive, such as a loaded form);
//   message_loop.h: the message loop, letting pending events run, sleeping;
//   fatal_error_handlers.h: abort() and uncaught exceptions routed to the
//   error box.
// - timer_unit.h: the run time's timer unit; owned_window.h: the
//   window-procedure model every window of ours follows. The form loader,
//   which builds a window from our skinned controls, stands above them in
//   app/form/.
// - hotkey_service.h: global hot keys and their feedback to a target;
//   feedback_window.h: a bare receiver of that feedback.
// - music_player.h: the background music on a thread of its own.
// - window_snapshot.h, window_opacity.h, system_shell.h,
//   system_message_box.h, resource_bytes.h: a window's pixels, its opacity,
//   the system's shell (the default browser), the plain message box,
//   compiled-in resources.
// - The graphics every window of ours draws with, one set for the skinned
//   window module, the controls and the snapshots: gdiplus_flat.h (the GDI+
//   flat API), gdiplus_owners.h and gdi_owners.h (owners of GDI+ and GDI
//   handles, window DCs, selections), gdiplus_startup.h (GDI+ started once
//   per process, never shut down), dib_surface.h (32-bit DIB sections in
//   memory DCs), loaded_image.h (pictures decoded from bytes, kept with
//   them).
//
// Who owns what: results of a facility (bytes, snapshots, pictures) belong
// to the caller. A platform object registered with the program shell (a
// loaded form) is shut down by EndProgram if it still lives; the music
// player owns its thread and joins it before it goes. The hot-key service and the
// program shell keep process-wide state of their own, used on the
// user-interface thread only.
#include "runtime/address_opener.h"
#include "runtime/bitmap_image.h"
#include "runtime/bytes.h"
#include "runtime/compression.h"
#include "runtime/dib_surface.h"
#include "runtime/fatal_error.h"
#include "runtime/fatal_error_handlers.h"
#include "runtime/feedback_window.h"
#include "runtime/gdi_owners.h"
#include "runtime/gdiplus_flat.h"
#include "runtime/gdiplus_owners.h"
#include "runtime/gdiplus_startup.h"
#include "runtime/handler_copy.h"
#include "runtime/hotkey_service.h"
#include "runtime/loaded_image.h"
#include "runtime/message_loop.h"
#include "runtime/music_player.h"
#include "runtime/music_stream.h"
#include "runtime/owned_window.h"
#include "runtime/period_rule.h"
#include "runtime/program.h"
#include "runtime/release_routine.h"
#include "runtime/resource_bytes.h"
#include "runtime/system_message_box.h"
#include "runtime/system_shell.h"
#include "runtime/timer_period.h"
#include "runtime/timer_unit.h"
#include "runtime/wav_sound.h"
#include "runtime/window_opacity.h"
#include "runtime/window_snapshot.h"
