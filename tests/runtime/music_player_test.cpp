// The background music's thread against Wine's wave output, which the test
// environment connects to ALSA's null device: real playback that makes no
// sound. Waits are bounded polls, never fixed sleeps.
#include "runtime/music_player.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <system_error>
#include <thread>

#include "tests/runtime/wav_fixture.h"

namespace {

constexpr auto kDeadline = std::chrono::seconds(10);

template <class Condition>
bool WaitFor(Condition condition) {
  const auto end = std::chrono::steady_clock::now() + kDeadline;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > end) return false;
    Sleep(5);
  }
  return true;
}

// 16-bit stereo at 16 kHz, as the program's music: length in milliseconds.
Bytes Music(int milliseconds) {
  WavFixture fixture;
  fixture.frames = static_cast<std::size_t>(16 * milliseconds);
  return fixture.Make();
}

bool HasDevice() { return waveOutGetNumDevs() > 0; }

TEST(MusicPlayer, ModeWritesFollowTheTable) {
  if (!HasDevice()) GTEST_SKIP() << "no wave-output device";
  // Long enough that a loop or a single play is still going when checked.
  MusicPlayer player(Music(5000), 2);
  EXPECT_EQ(MusicState::Silent, player.State());
  EXPECT_FALSE(player.ThreadRunning());

  const struct {
    int write;
    MusicState state;  // once the write has settled
    int starts;        // playbacks started so far
  } steps[] = {
      {0, MusicState::Playing, 1},   // loop
      {0, MusicState::Playing, 2},   // the same mode again restarts it
      {1, MusicState::Playing, 3},   // once
      {2, MusicState::Silent, 3},    // silent
      {2, MusicState::Silent, 3},
      {-1, MusicState::Silent, 3},   // any other value is silent
      {7, MusicState::Silent, 3},
      {1, MusicState::Playing, 4},
      {0, MusicState::Playing, 5},
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(s.write);
    player.SetMode(s.write);
    EXPECT_EQ(s.write, player.Mode());
    EXPECT_TRUE(WaitFor([&] { return player.State() != MusicState::Starting; }));
    EXPECT_EQ(s.state, player.State());
    EXPECT_EQ(s.starts, player.Starts());
    EXPECT_EQ(s.state == MusicState::Playing, player.ThreadRunning());
  }
}

TEST(MusicPlayer, OncePlaysOnePassAndEndsLoopComesBack) {
  if (!HasDevice()) GTEST_SKIP() << "no wave-output device";
  MusicPlayer player(Music(300), 1);
  ASSERT_TRUE(WaitFor([&] { return player.State() == MusicState::Finished; }));
  EXPECT_EQ(1, player.PassesPlayed());

  player.SetMode(0);
  ASSERT_TRUE(WaitFor([&] { return player.PassesPlayed() >= 3; }));
  EXPECT_EQ(MusicState::Playing, player.State());

  // A write while playing starts over from the first pass.
  player.SetMode(0);
  EXPECT_EQ(0, player.PassesPlayed());
}

TEST(MusicPlayer, WithoutADeviceStaysSilentAndKeepsWorking) {
  const UINT missingDevice = waveOutGetNumDevs() + 5;
  MusicPlayer player(Music(1000), 0, missingDevice);
  const struct {
    int write;
    MusicState state;
  } steps[] = {{0, MusicState::NoDevice}, {1, MusicState::NoDevice}, {2, MusicState::Silent},
               {0, MusicState::NoDevice}};
  ASSERT_TRUE(WaitFor([&] { return player.State() == MusicState::NoDevice; }));
  for (const auto& s : steps) {
    SCOPED_TRACE(s.write);
    player.SetMode(s.write);
    EXPECT_TRUE(WaitFor([&] { return player.State() != MusicState::Starting; }));
    EXPECT_EQ(s.state, player.State());
  }
}

// What the system does when it has no thread to give.
std::thread RefuseThread(std::function<void()>) {
  throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
}

TEST(MusicPlayer, WithoutAThreadStaysSilentSaysSoAndKeepsWorking) {
  MusicPlayer player(Music(1000), 0, WAVE_MAPPER, &RefuseThread);
  EXPECT_EQ(MusicState::NoThread, player.State());
  const struct {
    int write;
    MusicState state;
  } steps[] = {{1, MusicState::NoThread}, {2, MusicState::Silent}, {0, MusicState::NoThread}};
  for (const auto& s : steps) {
    SCOPED_TRACE(s.write);
    player.SetMode(s.write);
    EXPECT_EQ(s.state, player.State());
    EXPECT_EQ(0, player.Starts());
    EXPECT_FALSE(player.ThreadRunning());
  }
}

TEST(MusicPlayer, SamplesThatCannotBePlayedAreSilent) {
  MusicPlayer player(Bytes{'R', 'I', 'F', 'F'}, 0);
  EXPECT_EQ(MusicState::Silent, player.State());
  EXPECT_EQ(0, player.Starts());
  EXPECT_FALSE(player.ThreadRunning());
}

TEST(MusicPlayer, DestroyedWhilePlayingStopsAndJoinsItsThread) {
  if (!HasDevice()) GTEST_SKIP() << "no wave-output device";
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    auto player = std::make_unique<MusicPlayer>(Music(60000), 0);
    ASSERT_TRUE(WaitFor([&] { return player->State() == MusicState::Playing; }));
    player.reset();  // returns only once the thread has ended
  }
}

}  // namespace
