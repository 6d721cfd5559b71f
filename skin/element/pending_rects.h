#pragma once
// PendingRects: the rectangles a host's elements have asked it to repaint,
// waiting for the window message that carries them. A posted message can
// carry neither an element's own rectangle (the element may move or go
// before the host reads it) nor a copy that the host frees (the host would
// then free whatever pointer another sender put there). It carries a token
// instead, and the host takes the rectangle out of its own table: a token
// the table does not hold (a message none of this host's elements sent, or
// one already taken) finds nothing, and nothing is freed.
//
// Tokens are never 0 and count on across every table of the process, so a
// message still queued for a host that has let its window go never takes a
// rectangle from the table of a later host. Portable: no windows.h. Not
// locked: one thread (the user-interface thread) uses it.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <unordered_map>

#include "skin/platform/rect_f.h"

class PendingRects {
 public:
  using Token = std::uint32_t;

  // Keeps a copy of rect; the token that takes it back.
  Token Keep(const RectF& rect);
  // The rectangle kept under token, once; nothing for a token not kept
  // here or already taken.
  std::optional<RectF> Take(Token token);
  // Forgets every rectangle still kept.
  void Clear() { rects_.clear(); }
  std::size_t size() const { return rects_.size(); }

 private:
  std::unordered_map<Token, RectF> rects_;
};
