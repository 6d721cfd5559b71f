#pragma once
// The background music: a WAV file played through a wave-output device on a
// thread of the player's own. The play mode follows the window's music play
// mode (0 loop, 1 once, anything else silent); every mode write stops the
// music and starts it again under the new mode. Without a device (or with
// samples the device refuses) the player stays silent and the program goes
// on; so it does when its thread cannot be started. Destroying the player
// stops the music and joins its thread. Windows only; the pieces and mode
// rules are music_stream.h.
#include <windows.h>
#include <mmsystem.h>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <thread>

#include "runtime/bytes.h"
#include "runtime/wav_sound.h"

enum class MusicState {
  Silent,    // silent mode, or samples that cannot be played
  Starting,  // the thread is opening the device
  Playing,
  Finished,  // a single play reached the end
  NoDevice,  // the device could not be opened
  NoThread,  // the playback thread could not be started: silent
};

class MusicPlayer {
 public:
  // Starts a thread running the playback; throws what std::thread throws
  // when the system refuses one.
  using ThreadStarter = std::thread (*)(std::function<void()> playback);
  static std::thread StartThread(std::function<void()> playback);

  // wav: the whole WAV file. The program plays on WAVE_MAPPER; tests name
  // another device to see what happens without one, and another starter to
  // see what happens without a thread.
  MusicPlayer(Bytes wav, int mode, UINT device = WAVE_MAPPER, ThreadStarter startThread = &StartThread);
  ~MusicPlayer();
  MusicPlayer(const MusicPlayer&) = delete;
  MusicPlayer& operator=(const MusicPlayer&) = delete;

  void SetMode(int mode);
  int Mode() const { return mode_; }

  MusicState State() const;
  // Playbacks started since construction (each starts a thread).
  int Starts() const { return starts_; }
  // Passes through the whole sound the device has finished in the current
  // playback.
  int PassesPlayed() const;
  bool ThreadRunning() const { return thread_.joinable(); }

  // What the player and its thread both see.
  struct Shared;

 private:
  void Start();
  void Stop();

  Bytes wav_;
  std::optional<WavSound> sound_;
  UINT device_;
  ThreadStarter startThread_;
  int mode_;
  int starts_ = 0;
  std::shared_ptr<Shared> shared_;
  std::thread thread_;
};
