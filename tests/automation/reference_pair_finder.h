#pragma once
// The straightforward pair finder the board automation first shipped with,
// kept as the reference its faster one is compared with: every step scans
// from cell 1, collects each first cell's candidates afresh and walks the
// board cell by cell for every link test. Same interface as
// automation/pair_finder.h; slow on purpose, for tests and benchmarks.
#include <cstdint>
#include <vector>

#include "automation/pair_finder.h"

namespace reference {

void OnStepTimer(BoardAutomation& automation, ClickSink& clicks, TimerPeriod& stepTimer);
void PairStep(BoardAutomation& automation, ClickSink& clicks, TimerPeriod& stepTimer);
bool CollectSameType(const BoardModel& board, int cellNumber, std::int32_t typeId, std::vector<CellPos>& list);
bool LinkTest(const BoardModel& board, CellPos p, CellPos q);
bool LinkStraight(const BoardModel& board, CellPos p, CellPos q);
bool LinkOneCorner(const BoardModel& board, CellPos p, CellPos q);
bool LinkTwoCorners(const BoardModel& board, CellPos p, CellPos q);
bool ClickCell(ClickSink& clicks, WindowHandle window, CellPos first, CellPos second);

}  // namespace reference
