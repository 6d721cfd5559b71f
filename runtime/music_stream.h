#pragma once
// How the background music is played, apart from any sound device so it can
// be checked on its own. Portable.
#include <cstddef>

// The window's music play mode: 0 loops, 1 plays once, any other value is
// silent.
enum class MusicPlay { Loop, Once, Silent };
MusicPlay MusicPlayForMode(int mode);

// Cuts the sound's samples into the pieces handed to the wave-output device
// in turn. A loop comes back to the start after the last piece; a single
// play ends there. Pieces never cross the end of the samples.
class MusicStream {
 public:
  struct Piece {
    std::size_t offset = 0;
    std::size_t size = 0;
    bool endsPass = false;  // the last piece before the end of the samples
  };

  // pieceSize is made at least 1.
  MusicStream(std::size_t dataSize, std::size_t pieceSize, bool loop);

  // The next piece; false when a single play has handed out everything (or
  // there are no samples).
  bool Next(Piece& piece);

 private:
  std::size_t dataSize_;
  std::size_t pieceSize_;
  bool loop_;
  std::size_t position_ = 0;
  bool done_ = false;
};
