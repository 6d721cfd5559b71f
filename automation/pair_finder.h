#pragma once
// The pair finder: each step clears the first pair of equal tiles, in
// row-major order, that a path of at most three straight segments through
// empty cells joins, by clicking both cells and marking them empty in the
// board model. Paths stay inside the 19 x 11 grid. The first step that
// finds no pair stops the step timer, which ends the clearing run.
// Portable: clicks go to a ClickSink, the timer is written through
// TimerPeriod. A step does not rescan the board from scratch: it keeps what
// it knows of the board in BoardAutomation::pairIndex (automation/pair_index.h),
// checked against the board every time.
#include <cstdint>
#include <vector>

#include "automation/board.h"
#include "automation/click_sink.h"
#include "runtime/timer_period.h"

struct CellPos {
  std::int32_t column;  // 1 ... 19
  std::int32_t row;     // 1 ... 11
};

constexpr int kPairStepsPerTick = 88;

// The step timer's periodic event: 88 separate pair steps, all of them made
// even after one has stopped the timer (the later ones find nothing too).
void OnStepTimer(BoardAutomation& automation, ClickSink& clicks, TimerPeriod& stepTimer);

// Clears at most one pair; with none left, writes period 0 to the timer.
void PairStep(BoardAutomation& automation, ClickSink& clicks, TimerPeriod& stepTimer);

// Appends the position of every cell numbered above cellNumber whose type
// id is typeId, in increasing cell number; true when it appended any.
bool CollectSameType(const BoardModel& board, int cellNumber, std::int32_t typeId, std::vector<CellPos>& list);

// LinkStraight, else LinkOneCorner, else LinkTwoCorners.
bool LinkTest(const BoardModel& board, CellPos p, CellPos q);
// Same row (tested along the row only) or same column, nothing between.
bool LinkStraight(const BoardModel& board, CellPos p, CellPos q);
// One turn, at (q.column, p.row) or at (p.column, q.row), which is empty.
bool LinkOneCorner(const BoardModel& board, CellPos p, CellPos q);
// Two turns: an empty cell in line with q, searched down, up, right, left
// from q up to the first tile in each direction, that p reaches with one
// turn.
bool LinkTwoCorners(const BoardModel& board, CellPos p, CellPos q);

// A left click on the first cell, then on the second, at client point
// (31 * column - 2, 34 * row + 163) of the window. Always true.
bool ClickCell(ClickSink& clicks, WindowHandle window, CellPos first, CellPos second);
