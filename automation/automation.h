#pragma once
// automation/: the board automation, and this folder's main header. The
// data path reads top to bottom: hot key -> find window -> snapshot ->
// recognise -> pair step -> posted clicks.
//
// May include: runtime/, resources/.
// (The order of all folders is tools/layers.txt.)
//
// Portable (tested natively):
// - board.h: BoardAutomation, the subsystem's globals in one object;
//   board_model.h: the 19 x 11 board of cells (type id and image).
// - clearing_run.h: the hot key's feedback, which finds the game, captures
//   and recognises the board and starts the step timer.
// - board_capture.h: one snapshot into ScreenBitmap, then recognition;
//   tile_recognition.h: cell images cut from the snapshot, the empty-cell
//   reference and the tile types; compressed_size_probe.h: the empty-cell
//   test's compressed size, answered cheaply.
// - pair_finder.h: the timer's pair steps and the link tests;
//   pair_index.h and board_lines.h: what a step keeps of the board between
//   steps, as bit masks and chains of cells of one type.
// - game_window_access.h, click_sink.h: what a run needs of the desktop
//   (find, snapshot) and where its clicks go; tests hand in their own.
// - window_match.h: the finder's name and title criteria on GBK texts.
//
// Windows:
// - window_finder.h: the top-level window and process finder;
//   desktop_game_window.h: the game window found and captured on the real
//   desktop; mouse_sender.h: mouse messages posted into a window.
//
// Who owns what: the program holds its one BoardAutomation for the whole
// run (app/program_globals.h) and hands it to every handler; tests make
// fresh ones. The hot key's feedback writes GameWindow, ScreenBitmap, the
// board, TileTypeCount and (at each capture that offers one) EmptyTileImage; the
// pair steps mark cells empty and keep their pair index; the program's
// created handler writes HotkeyId. Nothing here keeps state of its own
// beyond that object.
#include "automation/board.h"
#include "automation/board_capture.h"
#include "automation/board_lines.h"
#include "automation/board_model.h"
#include "automation/clearing_run.h"
#include "automation/click_sink.h"
#include "automation/compressed_size_probe.h"
#include "automation/game_window_access.h"
#include "automation/pair_finder.h"
#include "automation/pair_index.h"
#include "automation/tile_recognition.h"
#include "automation/window_match.h"
#ifdef _WIN32
#include "automation/desktop_game_window.h"
#include "automation/mouse_sender.h"
#include "automation/window_finder.h"
#endif
