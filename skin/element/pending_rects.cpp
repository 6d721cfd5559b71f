#include "skin/element/pending_rects.h"

namespace {

// The last token given by any table: tokens count on across hosts.
PendingRects::Token lastToken = 0;

}  // namespace

PendingRects::Token PendingRects::Keep(const RectF& rect) {
  // After a wrap-around (four thousand million requests) tokens still kept
  // here are skipped.
  do {
    ++lastToken;
  } while (lastToken == 0 || rects_.count(lastToken) != 0);
  rects_.emplace(lastToken, rect);
  return lastToken;
}

std::optional<RectF> PendingRects::Take(Token token) {
  const auto found = rects_.find(token);
  if (found == rects_.end()) return std::nullopt;
  const RectF rect = found->second;
  rects_.erase(found);
  return rect;
}
