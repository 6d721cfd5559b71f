#include "runtime/music_player.h"

#include <mmsystem.h>

#include <array>
#include <exception>
#include <utility>

#include "runtime/music_stream.h"

// The thread keeps a few pieces queued on the device (waveOut notifies an
// event as each one is done) and waits for that event or the stop event.
// Stopping resets the device, which hands every queued piece back at once,
// so closing never waits for the music to run out.

namespace {

constexpr int kPiecesQueued = 4;
constexpr int kPiecesPerSecond = 4;

struct HandleCloser {
  using pointer = HANDLE;
  void operator()(HANDLE handle) const { CloseHandle(handle); }
};
using EventHandle = std::unique_ptr<void, HandleCloser>;

EventHandle NewEvent(bool manualReset) { return EventHandle(CreateEventA(nullptr, manualReset, FALSE, nullptr)); }

WAVEFORMATEX FormatOf(const WavSound& sound) {
  WAVEFORMATEX format = {};
  format.wFormatTag = WAVE_FORMAT_PCM;
  format.nChannels = static_cast<WORD>(sound.channels);
  format.nSamplesPerSec = static_cast<DWORD>(sound.samplesPerSecond);
  format.nAvgBytesPerSec = static_cast<DWORD>(sound.BytesPerSecond());
  format.nBlockAlign = static_cast<WORD>(sound.blockAlign);
  format.wBitsPerSample = static_cast<WORD>(sound.bitsPerSample);
  return format;
}

// An open wave-output device; reset and closed when it goes.
class WaveOut {
 public:
  WaveOut(UINT device, const WAVEFORMATEX& format, HANDLE doneEvent) {
    if (waveOutOpen(&handle_, device, &format, reinterpret_cast<DWORD_PTR>(doneEvent), 0, CALLBACK_EVENT) !=
        MMSYSERR_NOERROR)
      handle_ = nullptr;
  }
  ~WaveOut() {
    if (handle_ != nullptr) waveOutClose(handle_);
  }
  WaveOut(const WaveOut&) = delete;
  WaveOut& operator=(const WaveOut&) = delete;

  HWAVEOUT Handle() const { return handle_; }

 private:
  HWAVEOUT handle_ = nullptr;
};

// One queued piece of the sound. The header points into the WAV bytes; the
// device only reads them.
struct Slot {
  WAVEHDR header = {};
  bool queued = false;
  bool endsPass = false;
};

}  // namespace

struct MusicPlayer::Shared {
  std::atomic<MusicState> state{MusicState::Silent};
  std::atomic<int> passes{0};
  EventHandle stop = NewEvent(true);
};

namespace {

// Hands done pieces back; returns how many of them ended a pass.
int CollectDone(HWAVEOUT out, std::array<Slot, kPiecesQueued>& slots) {
  int passes = 0;
  for (Slot& slot : slots) {
    if (!slot.queued || (slot.header.dwFlags & WHDR_DONE) == 0) continue;
    waveOutUnprepareHeader(out, &slot.header, sizeof slot.header);
    slot.queued = false;
    if (slot.endsPass) ++passes;
  }
  return passes;
}

bool QueueFree(HWAVEOUT out, const Bytes& wav, const WavSound& sound, MusicStream& stream,
               std::array<Slot, kPiecesQueued>& slots) {
  bool anyQueued = false;
  for (Slot& slot : slots) {
    if (!slot.queued) {
      MusicStream::Piece piece;
      if (stream.Next(piece)) {
        slot.header = {};
        slot.header.lpData = reinterpret_cast<LPSTR>(const_cast<std::uint8_t*>(wav.data() + sound.dataOffset + piece.offset));
        slot.header.dwBufferLength = static_cast<DWORD>(piece.size);
        slot.endsPass = piece.endsPass;
        if (waveOutPrepareHeader(out, &slot.header, sizeof slot.header) == MMSYSERR_NOERROR) {
          if (waveOutWrite(out, &slot.header, sizeof slot.header) == MMSYSERR_NOERROR) {
            slot.queued = true;
          } else {
            waveOutUnprepareHeader(out, &slot.header, sizeof slot.header);
          }
        }
      }
    }
    anyQueued = anyQueued || slot.queued;
  }
  return anyQueued;
}

void Play(const Bytes& wav, WavSound sound, bool loop, UINT device, const std::shared_ptr<MusicPlayer::Shared>& shared) {
  EventHandle done = NewEvent(false);
  const WAVEFORMATEX format = FormatOf(sound);
  WaveOut out(device, format, done.get());
  if (out.Handle() == nullptr) {
    shared->state = MusicState::NoDevice;
    return;
  }
  shared->state = MusicState::Playing;
  MusicStream stream(sound.dataSize, sound.PieceSize(kPiecesPerSecond), loop);
  std::array<Slot, kPiecesQueued> slots;
  const HANDLE waits[] = {shared->stop.get(), done.get()};
  bool stopped = false;
  for (;;) {
    if (!QueueFree(out.Handle(), wav, sound, stream, slots)) break;
    if (WaitForMultipleObjects(2, waits, FALSE, INFINITE) != WAIT_OBJECT_0 + 1) {
      stopped = true;
      break;
    }
    shared->passes += CollectDone(out.Handle(), slots);
  }
  waveOutReset(out.Handle());
  CollectDone(out.Handle(), slots);
  if (!stopped) shared->state = MusicState::Finished;
}

}  // namespace

std::thread MusicPlayer::StartThread(std::function<void()> playback) { return std::thread(std::move(playback)); }

MusicPlayer::MusicPlayer(Bytes wav, int mode, UINT device, ThreadStarter startThread)
    : wav_(std::move(wav)), sound_(ReadWavSound(wav_)), device_(device), startThread_(startThread), mode_(mode),
      shared_(std::make_shared<Shared>()) {
  Start();
}

MusicPlayer::~MusicPlayer() { Stop(); }

MusicState MusicPlayer::State() const { return shared_->state.load(); }

int MusicPlayer::PassesPlayed() const { return shared_->passes.load(); }

void MusicPlayer::SetMode(int mode) {
  Stop();
  mode_ = mode;
  Start();
}

void MusicPlayer::Start() {
  const MusicPlay play = MusicPlayForMode(mode_);
  if (play == MusicPlay::Silent || !sound_ || !shared_->stop) {
    shared_->state = MusicState::Silent;
    return;
  }
  ResetEvent(shared_->stop.get());
  shared_->passes = 0;
  shared_->state = MusicState::Starting;
  // The thread reads the WAV bytes, which the player keeps until it has
  // joined the thread.
  try {
    thread_ = startThread_([&wav = wav_, sound = *sound_, loop = play == MusicPlay::Loop, device = device_,
                            shared = shared_] { Play(wav, sound, loop, device, shared); });
  } catch (const std::exception&) {
    // The program goes on without music, as it does without a device.
    shared_->state = MusicState::NoThread;
    return;
  }
  ++starts_;
}

void MusicPlayer::Stop() {
  if (thread_.joinable()) {
    SetEvent(shared_->stop.get());
    thread_.join();
  }
  shared_->state = MusicState::Silent;
}
