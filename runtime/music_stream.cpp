/*
 * Maps the play mode to a MusicPlay value and cuts the sample bytes into successive pieces.
 */
#include "runtime/music_stream.h"

#include <algorithm>

MusicPlay MusicPlayForMode(int mode) {
  switch (mode) {
    case 0: return MusicPlay::Loop;
    case 1: return MusicPlay::Once;
    default: return MusicPlay::Silent;
  }
}

MusicStream::MusicStream(std::size_t dataSize, std::size_t pieceSize, bool loop)
    : dataSize_(dataSize), pieceSize_(std::max<std::size_t>(pieceSize, 1)), loop_(loop), done_(dataSize == 0) {}

bool MusicStream::Next(Piece& piece) {
  if (done_) return false;
  piece.offset = position_;
  // With 10 bytes and pieces of 4, the pieces are 4, 4 and 2; the last one ends the pass and
  // rewinds.
  piece.size = std::min(pieceSize_, dataSize_ - position_);
  position_ += piece.size;
  piece.endsPass = position_ == dataSize_;
  if (piece.endsPass) {
    position_ = 0;
    done_ = !loop_;
  }
  return true;
}
