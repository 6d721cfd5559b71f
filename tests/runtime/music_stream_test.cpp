/*
 * Tests two rules of the background music: which play a written mode means, and how MusicStream
 * cuts a sound of dataSize bytes into pieces of pieceSize. The last piece of each pass is marked,
 * and the stream starts over only when looping.
 */
#include "runtime/music_stream.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace {

TEST(MusicPlayForMode, ZeroLoopsOnePlaysOnceEverythingElseIsSilent) {
  const struct {
    int mode;
    MusicPlay play;
  } cases[] = {{0, MusicPlay::Loop}, {1, MusicPlay::Once}, {2, MusicPlay::Silent},
               {-1, MusicPlay::Silent}, {INT_MAX, MusicPlay::Silent}, {INT_MIN, MusicPlay::Silent}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    EXPECT_EQ(c.play, MusicPlayForMode(c.mode));
  }
}

// The pieces a stream hands out, as "offset+size" with "|" after a piece
// that ends a pass, up to limit pieces.
std::string Pieces(MusicStream stream, int limit) {
  std::string out;
  MusicStream::Piece piece;
  // limit bounds a looping stream, whose Next never runs out of pieces.
  for (int i = 0; i < limit && stream.Next(piece); ++i) {
    out += std::to_string(piece.offset) + "+" + std::to_string(piece.size) + (piece.endsPass ? "| " : " ");
  }
  return out;
}

TEST(MusicStream, CutsPiecesAndLoopsOrEnds) {
  const struct {
    const char* name;
    std::size_t dataSize, pieceSize;
    bool loop;
    const char* pieces;  // the first 7 pieces at most
  } cases[] = {
      {"once, last piece shorter", 10, 4, false, "0+4 4+4 8+2| "},
      {"loop comes back to the start", 10, 4, true, "0+4 4+4 8+2| 0+4 4+4 8+2| 0+4 "},
      {"once, exact pieces", 8, 4, false, "0+4 4+4| "},
      {"piece larger than the sound", 3, 16, true, "0+3| 0+3| 0+3| 0+3| 0+3| 0+3| 0+3| "},
      {"no samples", 0, 4, true, ""},
      {"piece size 0 counts as 1", 2, 0, false, "0+1 1+1| "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // For example, 10 bytes in pieces of 4 give 0+4, then 4+4, then 8+2, the remainder, which ends
    // the pass.
    EXPECT_EQ(c.pieces, Pieces(MusicStream(c.dataSize, c.pieceSize, c.loop), 7));
  }
}

}  // namespace
