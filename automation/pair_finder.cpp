#include "automation/pair_finder.h"

#include "automation/board_lines.h"

namespace {

// Fixed grid bounds of the two-corner search; the path never leaves them.
constexpr int kLastRow = 11;
constexpr int kLastColumn = 19;

CellPos PositionOf(int cellNumber) {
  return {(cellNumber - 1) % BoardModel::kColumns + 1, (cellNumber - 1) / BoardModel::kColumns + 1};
}

// The link tests on the board's masks, walk for walk as the tests define
// them, for any two cells.
bool StraightOn(const BoardLines& lines, CellPos p, CellPos q) {
  if (p.row == q.row) return p.column != q.column && (lines.Row(p.row) & BitsBetween(p.column, q.column)) == 0;
  if (p.column == q.column) return p.row != q.row && (lines.Column(p.column) & BitsBetween(p.row, q.row)) == 0;
  return false;
}

bool OneCornerOn(const BoardLines& lines, CellPos p, CellPos q) {
  const bool w1 = lines.RowWalkClears(p.row, p.column, q.column);     // P to corner A
  const bool w2 = lines.RowWalkClears(q.row, q.column, p.column);     // Q to corner B
  const bool w3 = lines.ColumnWalkClears(p.column, p.row, q.row);     // P to corner B
  const bool w4 = lines.ColumnWalkClears(q.column, q.row, p.row);     // Q to corner A
  return (w1 && w4) || (w2 && w3);
}

bool TwoCornersOn(const BoardLines& lines, CellPos p, CellPos q) {
  for (int row = q.row + 1; row <= kLastRow && lines.Empty(q.column, row); ++row)
    if (OneCornerOn(lines, p, {q.column, row})) return true;
  for (int row = q.row - 1; row >= 1 && lines.Empty(q.column, row); --row)
    if (OneCornerOn(lines, p, {q.column, row})) return true;
  for (int column = q.column + 1; column <= kLastColumn && lines.Empty(column, q.row); ++column)
    if (OneCornerOn(lines, p, {column, q.row})) return true;
  for (int column = q.column - 1; column >= 1 && lines.Empty(column, q.row); --column)
    if (OneCornerOn(lines, p, {column, q.row})) return true;
  return false;
}

}  // namespace

void OnStepTimer(BoardAutomation& automation, ClickSink& clicks, TimerPeriod& stepTimer) {
  for (int i = 0; i < kPairStepsPerTick; ++i) PairStep(automation, clicks, stepTimer);
}

// The scan of the board in row-major order, each first cell's candidates
// and their link tests all happen in the pair index, which carries what it
// knows of the board from one step to the next.
void PairStep(BoardAutomation& automation, ClickSink& clicks, TimerPeriod& stepTimer) {
  BoardModel& board = automation.Board;
  PairIndex& index = automation.pairIndex;
  index.Sync(board);
  if (const auto pair = index.FirstLinkedPair()) {
    ClickCell(clicks, automation.GameWindow, PositionOf(pair->first), PositionOf(pair->second));
    for (const int cellNumber : {pair->first, pair->second}) {
      board.Cell(cellNumber).typeId = 0;
      index.RemoveTile(cellNumber);
    }
    return;
  }
  stepTimer.SetPeriod(0);
}

bool CollectSameType(const BoardModel& board, int cellNumber, std::int32_t typeId, std::vector<CellPos>& list) {
  bool appended = false;
  for (int number = cellNumber + 1; number <= BoardModel::kCells; ++number) {
    if (board.Cell(number).typeId != typeId) continue;
    list.push_back(PositionOf(number));
    appended = true;
  }
  return appended;
}

bool LinkTest(const BoardModel& board, CellPos p, CellPos q) {
  const BoardLines lines = BoardLines::Of(board);
  return StraightOn(lines, p, q) || OneCornerOn(lines, p, q) || TwoCornersOn(lines, p, q);
}

bool LinkStraight(const BoardModel& board, CellPos p, CellPos q) { return StraightOn(BoardLines::Of(board), p, q); }

bool LinkOneCorner(const BoardModel& board, CellPos p, CellPos q) { return OneCornerOn(BoardLines::Of(board), p, q); }

bool LinkTwoCorners(const BoardModel& board, CellPos p, CellPos q) { return TwoCornersOn(BoardLines::Of(board), p, q); }

bool ClickCell(ClickSink& clicks, WindowHandle window, CellPos first, CellPos second) {
  for (const CellPos& cell : {first, second}) clicks.LeftClick(window, 31 * cell.column - 2, 34 * cell.row + 163);
  return true;
}
