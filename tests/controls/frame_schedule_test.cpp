/*
 * Checks frame timing and line ends: FrameDelayMs turns hundredths of a second into milliseconds,
 * FrameSchedule cycles through per-frame delays and back to frame 0, and WithLfLineEnds turns CR
 * LF and a lone CR into LF.
 */
#include "controls/frame_schedule.h"

#include <gtest/gtest.h>

#include <vector>

#include "controls/text_lines.h"

namespace {

TEST(FrameDelayMs, HundredthsBecomeMillisecondsAndUnsetDelaysATenth) {
  const struct {
    int hundredths, ms;
  } cases[] = {{0, 100}, {1, 100}, {2, 20}, {3, 30}, {10, 100}, {50, 500}, {-4, 100}};
  // A delay of 0 or 1 hundredth, or a negative one, is expected to give 100 ms; from 2 on, each
  // hundredth is 10 ms, so 50 gives 500.
  for (const auto& c : cases) EXPECT_EQ(c.ms, FrameDelayMs(c.hundredths)) << c.hundredths;
}

TEST(FrameSchedule, EachFrameForItsDelayThenBackToTheFirst) {
  FrameSchedule schedule({30, 50, 100});
  EXPECT_TRUE(schedule.Animated());
  std::vector<int> frames;
  std::vector<int> delays;
  for (int i = 0; i < 7; ++i) {
    frames.push_back(schedule.Current());
    delays.push_back(schedule.CurrentDelayMs());
    schedule.Advance();
  }
  EXPECT_EQ((std::vector<int>{0, 1, 2, 0, 1, 2, 0}), frames);
  EXPECT_EQ((std::vector<int>{30, 50, 100, 30, 50, 100, 30}), delays);
}

TEST(FrameSchedule, StillAndEmptyPicturesDoNotAnimate) {
  FrameSchedule still({100});
  EXPECT_FALSE(still.Animated());
  still.Advance();
  EXPECT_EQ(0, still.Current());
  FrameSchedule empty;
  EXPECT_FALSE(empty.Animated());
  empty.Advance();
  EXPECT_EQ(0, empty.CurrentDelayMs());
}

TEST(WithLfLineEnds, EveryLineEndBecomesLf) {
  const struct {
    const char* in;
    const char* out;
  } cases[] = {{"a\r\nb\r\nc\n", "a\nb\nc\n"}, {"a\rb", "a\nb"}, {"a\r\r\nb", "a\n\nb"},
               {"\n\r", "\n\n"}, {"no line end", "no line end"}, {"", ""}};
  // In "a\r\r\nb" the lone CR ends a line before the CR LF does, which gives an empty line between
  // a and b.
  for (const auto& c : cases) EXPECT_EQ(c.out, WithLfLineEnds(c.in));
}

}  // namespace
