#pragma once
// What the test game reports in its report file: "ready", "removed N", its
// 11 board lines, then the N removed pairs "c1 r1 c2 r2" in order.
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "tests/game/game_grid.h"
#include "tests/game/game_play.h"

struct GameReport {
  GameGrid board;
  std::vector<RemovedPair> removed;
};

// No report unless the text is complete and well formed.
inline std::optional<GameReport> ParseGameReport(const std::string& text) {
  std::istringstream in(text);
  std::string ready, removedWord;
  std::size_t count = 0;
  if (!(in >> ready >> removedWord >> count) || ready != "ready" || removedWord != "removed") return std::nullopt;
  GameReport report;
  for (int row = 1; row <= GameGrid::kRows; ++row)
    for (int column = 1; column <= GameGrid::kColumns; ++column) {
      int kind = -1;
      if (!(in >> kind) || kind < 0) return std::nullopt;
      report.board.SetKind({column, row}, kind);
    }
  for (std::size_t i = 0; i < count; ++i) {
    RemovedPair pair;
    if (!(in >> pair.first.column >> pair.first.row >> pair.second.column >> pair.second.row)) return std::nullopt;
    report.removed.push_back(pair);
  }
  return report;
}

// The pairs as "c1,r1-c2,r2 ...", for messages.
inline std::string DescribePairs(const std::vector<RemovedPair>& pairs) {
  std::string text;
  for (const RemovedPair& p : pairs)
    text += std::to_string(p.first.column) + "," + std::to_string(p.first.row) + "-" +
            std::to_string(p.second.column) + "," + std::to_string(p.second.row) + " ";
  return text;
}
