#include "automation/pair_index.h"

namespace {

constexpr int kCells = BoardModel::kCells;

struct Position {
  std::uint8_t column;
  std::uint8_t row;
};

constexpr std::array<Position, kCells + 1> MakePositions() {
  std::array<Position, kCells + 1> positions{};
  for (int k = 1; k <= kCells; ++k)
    positions[k] = {static_cast<std::uint8_t>((k - 1) % BoardModel::kColumns + 1),
                    static_cast<std::uint8_t>((k - 1) / BoardModel::kColumns + 1)};
  return positions;
}
constexpr std::array<Position, kCells + 1> kPositionOf = MakePositions();

int LowestBit(std::uint32_t bits) { return __builtin_ctz(bits); }

// P's rays are passed in: a step tests one first cell against all its
// candidates. A path leaves P through an empty cell P sees, or goes
// straight to Q; it turns at most twice:
// - straight: same row or column, nothing between;
// - one corner: (Q's column, P's row) seen by both, or (P's column, Q's row);
// - two corners: a row both see along their columns and that is empty
//   between their columns, or a column both see along their rows and that
//   is empty between their rows.
// Any other path with two corners bends back through P or Q, which are
// tiles, or is one of the above.
bool Linked(const BoardLines& lines, int pc, int pr, LineMask pRowRay, LineMask pColumnRay, int qc, int qr) {
  if (pr == qr && (lines.Row(pr) & BitsBetween(pc, qc)) == 0) return true;
  if (pc == qc && (lines.Column(pc) & BitsBetween(pr, qr)) == 0) return true;
  if ((pRowRay | pColumnRay) == 0) return false;  // walled in: only a neighbour is reachable

  const LineMask qRowRay = lines.RowRay(qc, qr);
  const LineMask qColumnRay = lines.ColumnRay(qc, qr);
  if ((pRowRay & Bit(qc)) && (qColumnRay & Bit(pr))) return true;
  if ((pColumnRay & Bit(qr)) && (qRowRay & Bit(pc))) return true;
  if (pc != qc) {
    const LineMask between = BitsBetween(pc, qc);
    for (LineMask rows = pColumnRay & qColumnRay; rows; rows &= rows - 1)
      if ((lines.Row(LowestBit(rows)) & between) == 0) return true;
  }
  if (pr != qr) {
    const LineMask between = BitsBetween(pr, qr);
    for (LineMask columns = pRowRay & qRowRay; columns; columns &= columns - 1)
      if ((lines.Column(LowestBit(columns)) & between) == 0) return true;
  }
  return false;
}

// Open addressing from type id to the lowest cell of that type seen so far,
// for building the chains; type ids are any non-zero integers.
class LastCellOfType {
 public:
  // The cell recorded for the type (0 if none), replaced by `cellNumber`.
  int Exchange(std::int32_t typeId, int cellNumber) {
    std::uint32_t slot = (static_cast<std::uint32_t>(typeId) * 0x9E3779B1u) >> (32 - kSlotBits);
    while (cells_[slot] != 0 && types_[slot] != typeId) slot = (slot + 1) & (kSlots - 1);
    const int previous = cells_[slot];
    types_[slot] = typeId;
    cells_[slot] = static_cast<std::uint8_t>(cellNumber);
    return previous;
  }

 private:
  static constexpr int kSlotBits = 9;  // 512 slots for at most 209 types
  static constexpr std::uint32_t kSlots = 1u << kSlotBits;
  std::array<std::int32_t, kSlots> types_{};
  std::array<std::uint8_t, kSlots> cells_{};
};

}  // namespace

bool TilesLinked(const BoardLines& lines, int pColumn, int pRow, int qColumn, int qRow) {
  return Linked(lines, pColumn, pRow, lines.RowRay(pColumn, pRow), lines.ColumnRay(pColumn, pRow), qColumn, qRow);
}

void PairIndex::Sync(const BoardModel& board) {
  if (!Matches(board)) Rebuild(board);
}

bool PairIndex::Matches(const BoardModel& board) const {
  if (!built_) return false;
  for (int k = 1; k <= kCells; ++k)
    if (board.Cell(k).typeId != types_[k]) return false;
  return true;
}

void PairIndex::Rebuild(const BoardModel& board) {
  lines_ = BoardLines();
  next_.fill(0);
  previous_.fill(0);
  hasLater_.fill(0);
  LastCellOfType last;
  for (int k = kCells; k >= 1; --k) {
    const std::int32_t typeId = board.Cell(k).typeId;
    types_[k] = typeId;
    if (typeId == 0) continue;
    lines_.SetTile(kPositionOf[k].column, kPositionOf[k].row);
    const int later = last.Exchange(typeId, k);
    if (later == 0) continue;
    next_[k] = static_cast<std::uint8_t>(later);
    previous_[later] = static_cast<std::uint8_t>(k);
    SetHasLater(k, true);
  }
  built_ = true;
}

void PairIndex::SetHasLater(int cellNumber, bool value) {
  const int bit = cellNumber - 1;
  const std::uint64_t mask = std::uint64_t{1} << (bit % 64);
  if (value)
    hasLater_[bit / 64] |= mask;
  else
    hasLater_[bit / 64] &= ~mask;
}

std::optional<std::pair<int, int>> PairIndex::FirstLinkedPair() const {
  for (int word = 0; word < static_cast<int>(hasLater_.size()); ++word) {
    for (std::uint64_t starts = hasLater_[word]; starts; starts &= starts - 1) {
      const int p = word * 64 + __builtin_ctzll(starts) + 1;
      const int pc = kPositionOf[p].column;
      const int pr = kPositionOf[p].row;
      const LineMask pRowRay = lines_.RowRay(pc, pr);
      const LineMask pColumnRay = lines_.ColumnRay(pc, pr);
      for (int q = next_[p]; q != 0; q = next_[q])
        if (Linked(lines_, pc, pr, pRowRay, pColumnRay, kPositionOf[q].column, kPositionOf[q].row)) return {{p, q}};
    }
  }
  return std::nullopt;
}

void PairIndex::RemoveTile(int cellNumber) {
  types_[cellNumber] = 0;
  lines_.ClearTile(kPositionOf[cellNumber].column, kPositionOf[cellNumber].row);
  const int before = previous_[cellNumber];
  const int after = next_[cellNumber];
  if (before != 0) {
    next_[before] = static_cast<std::uint8_t>(after);
    if (after == 0) SetHasLater(before, false);
  }
  if (after != 0) previous_[after] = static_cast<std::uint8_t>(before);
  next_[cellNumber] = 0;
  previous_[cellNumber] = 0;
  SetHasLater(cellNumber, false);
}
