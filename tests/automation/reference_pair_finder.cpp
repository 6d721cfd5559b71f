#include "tests/automation/reference_pair_finder.h"

namespace reference {

namespace {

// Fixed grid bounds of the two-corner search; the path never leaves them.
constexpr int kLastRow = 11;
constexpr int kLastColumn = 19;

bool Empty(const BoardModel& board, int column, int row) { return board.At(column, row).typeId == 0; }

// A walk visits the cells after its start, one by one towards the target,
// up to and including the target, never the start itself. It clears when
// it visits at least one cell and all it visits are empty.
bool RowWalkClears(const BoardModel& board, int row, int fromColumn, int toColumn) {
  if (fromColumn == toColumn) return false;
  const int step = toColumn > fromColumn ? 1 : -1;
  for (int column = fromColumn + step;; column += step) {
    if (!Empty(board, column, row)) return false;
    if (column == toColumn) return true;
  }
}

bool ColumnWalkClears(const BoardModel& board, int column, int fromRow, int toRow) {
  if (fromRow == toRow) return false;
  const int step = toRow > fromRow ? 1 : -1;
  for (int row = fromRow + step;; row += step) {
    if (!Empty(board, column, row)) return false;
    if (row == toRow) return true;
  }
}

// True when every cell strictly between `from` and `to` on one line is
// empty; `to` itself is a tile and ends the walk. A cell is not linked to
// itself.
bool NothingBetween(const BoardModel& board, int from, int to, bool alongRow, int line) {
  if (from == to) return false;
  const int step = to > from ? 1 : -1;
  for (int i = from + step; i != to; i += step) {
    if (!(alongRow ? Empty(board, i, line) : Empty(board, line, i))) return false;
  }
  return true;
}

}  // namespace

void OnStepTimer(BoardAutomation& automation, ClickSink& clicks, TimerPeriod& stepTimer) {
  for (int i = 0; i < kPairStepsPerTick; ++i) reference::PairStep(automation, clicks, stepTimer);
}

void PairStep(BoardAutomation& automation, ClickSink& clicks, TimerPeriod& stepTimer) {
  BoardModel& board = automation.Board;
  std::vector<CellPos> candidates;
  for (int row = 1; row <= BoardModel::kRows; ++row) {
    for (int column = 1; column <= BoardModel::kColumns; ++column) {
      const int cellNumber = BoardModel::CellNumber(column, row);
      const std::int32_t typeId = board.Cell(cellNumber).typeId;
      if (typeId == 0) continue;
      const CellPos p{column, row};
      candidates.clear();
      if (!reference::CollectSameType(board, cellNumber, typeId, candidates)) continue;
      for (const CellPos& q : candidates) {
        if (reference::LinkTest(board, p, q)) {
          reference::ClickCell(clicks, automation.GameWindow, p, q);
          board.At(p.column, p.row).typeId = 0;
          board.At(q.column, q.row).typeId = 0;
          return;
        }
      }
    }
  }
  stepTimer.SetPeriod(0);
}

// The rule: every cell numbered above k whose type is t, in increasing cell
// number (the board read row by row, each row left to right), a cell's
// number being (row - 1) * 19 + column; true when the list grew.
bool CollectSameType(const BoardModel& board, int cellNumber, std::int32_t typeId, std::vector<CellPos>& list) {
  const std::size_t lengthBefore = list.size();
  for (int row = 1; row <= kLastRow; ++row) {
    for (int column = 1; column <= kLastColumn; ++column) {
      const int number = (row - 1) * 19 + column;
      if (number > cellNumber && board.At(column, row).typeId == typeId) list.push_back(CellPos{column, row});
    }
  }
  return list.size() > lengthBefore;
}

bool LinkTest(const BoardModel& board, CellPos p, CellPos q) {
  return reference::LinkStraight(board, p, q) || reference::LinkOneCorner(board, p, q) || reference::LinkTwoCorners(board, p, q);
}

bool LinkStraight(const BoardModel& board, CellPos p, CellPos q) {
  if (p.row == q.row) return NothingBetween(board, p.column, q.column, true, p.row);
  if (p.column == q.column) return NothingBetween(board, p.row, q.row, false, p.column);
  return false;
}

bool LinkOneCorner(const BoardModel& board, CellPos p, CellPos q) {
  const bool w1 = RowWalkClears(board, p.row, p.column, q.column);     // P to corner A
  const bool w2 = RowWalkClears(board, q.row, q.column, p.column);     // Q to corner B
  const bool w3 = ColumnWalkClears(board, p.column, p.row, q.row);     // P to corner B
  const bool w4 = ColumnWalkClears(board, q.column, q.row, p.row);     // Q to corner A
  return (w1 && w4) || (w2 && w3);
}

bool LinkTwoCorners(const BoardModel& board, CellPos p, CellPos q) {
  for (int row = q.row + 1; row <= kLastRow && Empty(board, q.column, row); ++row)
    if (reference::LinkOneCorner(board, p, {q.column, row})) return true;
  for (int row = q.row - 1; row >= 1 && Empty(board, q.column, row); --row)
    if (reference::LinkOneCorner(board, p, {q.column, row})) return true;
  for (int column = q.column + 1; column <= kLastColumn && Empty(board, column, q.row); ++column)
    if (reference::LinkOneCorner(board, p, {column, q.row})) return true;
  for (int column = q.column - 1; column >= 1 && Empty(board, column, q.row); --column)
    if (reference::LinkOneCorner(board, p, {column, q.row})) return true;
  return false;
}

bool ClickCell(ClickSink& clicks, WindowHandle window, CellPos first, CellPos second) {
  for (const CellPos& cell : {first, second}) clicks.LeftClick(window, 31 * cell.column - 2, 34 * cell.row + 163);
  return true;
}

}  // namespace reference
