// The main window's pictures, icon and music as the program finds them in
// itself: every picture decodes at the size its control expects, the
// animation has its 27 frames, the music is the format the player plays,
// and no icon takes the number the skinned window module looks for.
#include <gtest/gtest.h>

#include <memory>

#include "controls/control_kit.h"
#include "controls/picture.h"
#include "resources/main_window_resource_ids.h"
#include "runtime/resource_bytes.h"
#include "runtime/wav_sound.h"

namespace {

TEST(MainWindowResources, EveryPictureDecodesAtItsSize) {
  ControlKit kit;
  const struct {
    int id, width, height;
  } pictures[] = {
      {IDR_WINDOW_BACKGROUND, 1280, 800},       {IDR_WINDOW_FRAME, 82, 82},
      {IDR_CAPTION_MINIMISE_NORMAL, 28, 20},    {IDR_CAPTION_MINIMISE_HOT, 28, 20},
      {IDR_CAPTION_MINIMISE_PRESSED, 28, 20},   {IDR_CAPTION_CLOSE_NORMAL, 39, 20},
      {IDR_CAPTION_CLOSE_HOT, 39, 20},          {IDR_CAPTION_CLOSE_PRESSED, 39, 20},
      {IDR_BUTTON_NORMAL, 104, 36},             {IDR_BUTTON_HOT, 104, 36},
      {IDR_BUTTON_PRESSED, 104, 36},            {IDR_BUTTON_DISABLED, 104, 36},
      {IDR_CHECK_UNCHECKED, 15, 15},            {IDR_CHECK_UNCHECKED_HOT, 15, 15},
      {IDR_CHECK_UNCHECKED_PRESSED, 15, 15},    {IDR_CHECK_CHECKED, 15, 15},
      {IDR_CHECK_CHECKED_HOT, 15, 15},          {IDR_CHECK_CHECKED_PRESSED, 15, 15},
      {IDR_GROUP_ICON_NOTICE, 48, 48},          {IDR_GROUP_ICON_FORUM, 48, 48},
      {IDR_HOME_KEY_ANIMATION, 323, 95},
  };
  for (const auto& p : pictures) {
    SCOPED_TRACE(p.id);
    const Picture picture(ResourceBytes(p.id));
    ASSERT_TRUE(picture);
    EXPECT_EQ(p.width, picture.Width());
    EXPECT_EQ(p.height, picture.Height());
  }
  const Picture animation(ResourceBytes(IDR_HOME_KEY_ANIMATION));
  GUID time = Gdiplus::FrameDimensionTime;
  UINT frames = 0;
  GdipImageGetFrameCount(animation.Image(), &time, &frames);
  EXPECT_EQ(27u, frames);
}

TEST(MainWindowResources, MusicIsSixteenBitStereoAtSixteenKilohertz) {
  const Bytes wav = ResourceBytes(IDR_BACKGROUND_MUSIC);
  const auto sound = ReadWavSound(wav);
  ASSERT_TRUE(sound.has_value());
  EXPECT_EQ(2, sound->channels);
  EXPECT_EQ(16, sound->bitsPerSample);
  EXPECT_EQ(16000, sound->samplesPerSecond);
  EXPECT_EQ(8849664u, sound->dataSize);
}

TEST(MainWindowResources, TheWindowIconAndNoIcon129) {
  const HINSTANCE program = GetModuleHandleA(nullptr);
  const HICON icon = LoadIconA(program, MAKEINTRESOURCEA(IDI_MAIN_WINDOW));
  EXPECT_NE(nullptr, icon);
  EXPECT_EQ(nullptr, FindResourceA(program, MAKEINTRESOURCEA(129), MAKEINTRESOURCEA(14)));  // RT_GROUP_ICON
  EXPECT_EQ(nullptr, LoadIconA(program, MAKEINTRESOURCEA(129)));
}

}  // namespace
