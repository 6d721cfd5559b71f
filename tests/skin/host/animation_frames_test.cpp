// The frames of the show and close animations, recorded through a canvas
// that draws nothing: what each frame is cleared to, which rectangles of
// the back buffer it blends at which alpha, the blur regions, the presents
// and the sleeps. Portable: run natively under the sanitizers and in the
// Windows build.
#include "skin/host/animation_frames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <vector>

// Found by argument-dependent lookup, beside the type, for the failure
// messages.
std::ostream& operator<<(std::ostream& out, const AnimationRect& r) {
  // The rectangle is printed as x, y, width, height, the order of AnimationRect's fields.
  return out << "(" << r.x << ", " << r.y << ", " << r.width << ", " << r.height << ")";
}

namespace {

// One blend call as recorded: the rectangle drawn into and its alpha.
struct Blend {
  AnimationRect rect;
  int alpha = 0;
  bool scaled = false;  // the whole buffer scaled into rect; else the same rectangle copied
};

// A blur region is given by edges, not by size. {0, 0, 0, 0} is how the animations take the blur
// away.
struct Region {
  int left, top, right, bottom;
  bool operator==(const Region& o) const {
    return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
  }
};
std::ostream& operator<<(std::ostream& out, const Region& r) {
  return out << "[" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << "]";
}

// Everything drawn up to and including one present, and the sleep after it
// (-1 when none followed).
struct Frame {
  std::vector<std::uint32_t> clears;
  std::vector<Blend> blends;
  std::vector<Region> blurs;
  int sleep = -1;
};

// Every call is gathered into pending. Present moves pending into frames and starts an empty one,
// so anything drawn after the last present stays in pending.
class RecordingCanvas : public AnimationCanvas {
 public:
  void Clear(std::uint32_t argb) override { pending.clears.push_back(argb); }
  void BlendScaled(const AnimationRect& target, int alpha) override {
    pending.blends.push_back(Blend{target, alpha, true});
  }
  void BlendSame(const AnimationRect& area, int alpha) override {
    pending.blends.push_back(Blend{area, alpha, false});
  }
  void Blur(int left, int top, int right, int bottom) override {
    pending.blurs.push_back(Region{left, top, right, bottom});
  }
  void Present() override {
    frames.push_back(pending);
    pending = Frame{};
  }
  void Sleep(int milliseconds) override {
    // Each sleep belongs to the frame just presented. The asserts allow at most one sleep per
    // frame and none before the first present.
    ASSERT_FALSE(frames.empty()) << "a sleep before any frame";
    ASSERT_EQ(frames.back().sleep, -1) << "two sleeps after one frame";
    frames.back().sleep = milliseconds;
  }

  // One entry per frame, -1 where no sleep followed. A show animation ends with -1 because it does
  // not sleep after its last frame.
  std::vector<int> Sleeps() const {
    std::vector<int> sleeps;
    for (const Frame& f : frames) sleeps.push_back(f.sleep);
    return sleeps;
  }

  std::vector<Frame> frames;
  Frame pending;  // drawn after the last present
};

// 200 x 120 divides evenly: the zoom steps are 2 and 1 pixels and the show-wipe steps are 20
// across and 12 down.
constexpr int kW = 200;
constexpr int kH = 120;

// A frame that shows the whole buffer scaled into rect at alpha, cleared to
// clear first.
void ExpectScaledFrame(const Frame& f, std::uint32_t clear, AnimationRect rect, int alpha) {
  // Exactly one clear and exactly one scaled blend; anything else in the frame fails here.
  ASSERT_EQ(f.clears, std::vector<std::uint32_t>{clear});
  ASSERT_EQ(f.blends.size(), 1u);
  EXPECT_TRUE(f.blends[0].scaled);
  EXPECT_EQ(f.blends[0].rect, rect);
  EXPECT_EQ(f.blends[0].alpha, alpha);
}

TEST(ShowAnimationFrames, FadeRisesInStepsOf25AndEndsOnTheCompleteImage) {
  for (bool blur : {false, true}) {
    RecordingCanvas canvas;
    // A duration of 200 gives ten frames with alphas 0, 25 ... 225, each followed by a 20 ms
    // sleep, then a final frame at 255 with no sleep.
    PlayShowFrames(canvas, kW, kH, ANIM_FADE, blur, 200);
    ASSERT_EQ(canvas.frames.size(), 11u);
    for (int j = 1; j <= 10; ++j) {
      SCOPED_TRACE(j);
      ExpectScaledFrame(canvas.frames[j - 1], kClearTransparentWhite, {0, 0, kW, kH}, 25 * (j - 1));
    }
    ExpectScaledFrame(canvas.frames[10], kClearTransparentWhite, {0, 0, kW, kH}, 255);
    EXPECT_EQ(canvas.Sleeps(), (std::vector<int>{20, 20, 20, 20, 20, 20, 20, 20, 20, 20, -1}));
    // With blur: taken away before the first frame, set again after the last.
    if (blur) {
      // The final region is the window inset by 6 at the top and left and by 5 at the bottom and
      // right. It is recorded after the last present, so it sits in pending.
      EXPECT_EQ(canvas.frames[0].blurs, (std::vector<Region>{{0, 0, 0, 0}}));
      EXPECT_EQ(canvas.pending.blurs, (std::vector<Region>{{6, 6, kW - 5, kH - 5}}));
    } else {
      EXPECT_TRUE(canvas.frames[0].blurs.empty());
      EXPECT_TRUE(canvas.pending.blurs.empty());
    }
    EXPECT_TRUE(canvas.pending.blends.empty());
  }
}

TEST(ShowAnimationFrames, ZoomGrowsFromTheCentreAndIgnoresTheDuration) {
  RecordingCanvas canvas;
  // The duration of 5000 has no effect: the zoom sleeps 10 down to 1.
  PlayShowFrames(canvas, kW, kH, ANIM_ZOOM, true, 5000);
  ASSERT_EQ(canvas.frames.size(), 11u);
  // dx = trunc(200 * 0.1 / 10) = 2, dy = trunc(120 * 0.1 / 10) = 1.
  for (int j = 1; j <= 10; ++j) {
    SCOPED_TRACE(j);
    const int k = 10 - j;
    const Frame& f = canvas.frames[j - 1];
    // k runs from 9 down to 0. Frame 1 blends into {18, 9, 164, 102} at alpha 0, and frame 10 into
    // the full window at 225. The blur region is the blend rectangle shrunk by 5 on every side.
    ExpectScaledFrame(f, kClearTransparentWhite, {2 * k, k, kW - 4 * k, kH - 2 * k}, 25 * (j - 1));
    EXPECT_EQ(f.blurs, (std::vector<Region>{{2 * k + 5, k + 5, kW - 2 * k - 5, kH - k - 5}}));
  }
  ExpectScaledFrame(canvas.frames[10], kClearTransparentWhite, {0, 0, kW, kH}, 255);
  EXPECT_EQ(canvas.Sleeps(), (std::vector<int>{10, 9, 8, 7, 6, 5, 4, 3, 2, 1, -1}));
}

TEST(ShowAnimationFrames, TheDelayIsATenthOfTheDurationAndNeverNegative) {
  const struct {
    int duration;
    int delay;
  } cases[] = {{200, 20}, {0, 0}, {9, 0}, {199, 19}, {-50, 0}};
  for (const auto& c : cases) {
    for (int type : {ANIM_FADE, ANIM_WIPE_FROM_LEFT}) {
      RecordingCanvas canvas;
      PlayShowFrames(canvas, kW, kH, type, false, c.duration);
      std::vector<int> expected(10, c.delay);
      expected.push_back(-1);
      EXPECT_EQ(canvas.Sleeps(), expected) << "duration " << c.duration << ", type " << type;
    }
  }
}

// The block a show wipe has revealed after offset pixels, and where its
// first soft line lies.
struct WipeGeometry {
  int type;
  AnimationRect (*block)(int offset);
  bool column;
  int (*line)(int p);  // position of the line p pixels from the edge
  Region (*blur)(int offset);
};

// The right and bottom wipes mirror the left and top ones. Each blur region follows the revealed
// block but stays inside the window inset 6 at the top and left and 5 at the bottom and right.
const WipeGeometry kShowWipes[] = {
    {ANIM_WIPE_FROM_LEFT, [](int o) { return AnimationRect{0, 0, o, kH}; }, true, [](int p) { return p; },
     [](int o) { return Region{6, 6, std::min(o, kW - 5), kH - 5}; }},
    {ANIM_WIPE_FROM_RIGHT, [](int o) { return AnimationRect{kW - o, 0, o, kH}; }, true,
     [](int p) { return kW - p; }, [](int o) { return Region{std::max(kW - o, 6), 6, kW - 5, kH - 5}; }},
    {ANIM_WIPE_FROM_TOP, [](int o) { return AnimationRect{0, 0, kW, o}; }, false, [](int p) { return p; },
     [](int o) { return Region{6, 6, kW - 5, std::min(o, kH - 5)}; }},
    {ANIM_WIPE_FROM_BOTTOM, [](int o) { return AnimationRect{0, kH - o, kW, o}; }, false,
     [](int p) { return kH - p; }, [](int o) { return Region{6, std::max(kH - o, 6), kW - 5, kH - 5}; }},
};

TEST(ShowAnimationFrames, WipesRevealABlockAndFadeOneHundredLinesBeyondIt) {
  for (const WipeGeometry& wipe : kShowWipes) {
    SCOPED_TRACE(wipe.type);
    RecordingCanvas canvas;
    PlayShowFrames(canvas, kW, kH, wipe.type, true, 200);
    ASSERT_EQ(canvas.frames.size(), 11u);
    const int span = wipe.column ? kW : kH;
    const int step = span / 10;
    for (int i = 1; i <= 10; ++i) {
      SCOPED_TRACE(i);
      const Frame& f = canvas.frames[i - 1];
      const int alpha = 25 * (i - 1);
      const int offset = step * (i - 1);
      EXPECT_EQ(f.clears, std::vector<std::uint32_t>{kClearTransparentBlack});
      EXPECT_EQ(f.blurs, std::vector<Region>{wipe.blur(offset)});
      std::vector<Blend> expected;
      // In the first frame the offset is 0, so no block is drawn, only lines.
      if (offset > 0) expected.push_back(Blend{wipe.block(offset), alpha, false});
      for (int n = 1; n <= 100; ++n) {
        const int position = wipe.line(offset + n - 1);
        if (position < 0 || position >= span) continue;  // outside the window: not drawn
        const AnimationRect line = wipe.column ? AnimationRect{position, 0, 1, kH} : AnimationRect{0, position, kW, 1};
        expected.push_back(Blend{line, static_cast<int>(alpha / 100.0 * (101 - n)), false});
      }
      ASSERT_EQ(f.blends.size(), expected.size());
      for (size_t b = 0; b < expected.size(); ++b) {
        EXPECT_EQ(f.blends[b].rect, expected[b].rect) << "blend " << b;
        EXPECT_EQ(f.blends[b].alpha, expected[b].alpha) << "blend " << b;
        EXPECT_FALSE(f.blends[b].scaled);
      }
    }
    ExpectScaledFrame(canvas.frames[10], kClearTransparentWhite, {0, 0, kW, kH}, 255);
  }
}

// Frame 1's alpha is 0, so the block and every soft line blend at 0.
TEST(ShowAnimationFrames, TheFirstWipeFrameIsFullyTransparent) {
  for (const WipeGeometry& wipe : kShowWipes) {
    RecordingCanvas canvas;
    PlayShowFrames(canvas, kW, kH, wipe.type, false, 200);
    for (const Blend& b : canvas.frames[0].blends) EXPECT_EQ(b.alpha, 0) << wipe.type;
  }
}

// Frames as comparable text, to compare two whole animations.
std::vector<std::vector<int>> Flatten(const RecordingCanvas& canvas) {
  std::vector<std::vector<int>> out;
  for (const Frame& f : canvas.frames) {
    std::vector<int> v{f.sleep};
    for (std::uint32_t c : f.clears) v.push_back(static_cast<int>(c));
    for (const Blend& b : f.blends) v.insert(v.end(), {b.rect.x, b.rect.y, b.rect.width, b.rect.height, b.alpha, b.scaled});
    for (const Region& r : f.blurs) v.insert(v.end(), {r.left, r.top, r.right, r.bottom});
    out.push_back(v);
  }
  return out;
}

// For show, zoom-out and the unknown types 8, 99 and -1 all play the bottom wipe. For close, only
// the unknown types do.
TEST(AnimationFrames, ZoomOutShowsAndOtherTypesPlayAsTheWipeFromTheBottom) {
  for (bool show : {true, false}) {
    RecordingCanvas bottom;
    if (show) {
      PlayShowFrames(bottom, kW, kH, ANIM_WIPE_FROM_BOTTOM, true, 100);
    } else {
      PlayCloseFrames(bottom, kW, kH, ANIM_WIPE_FROM_BOTTOM, true);
    }
    // The zoom-out has a close animation of its own.
    const std::vector<int> types = show ? std::vector<int>{ANIM_ZOOM_OUT, 8, 99, -1} : std::vector<int>{8, 99, -1};
    for (int type : types) {
      RecordingCanvas other;
      if (show) {
        PlayShowFrames(other, kW, kH, type, true, 100);
      } else {
        PlayCloseFrames(other, kW, kH, type, true);
      }
      EXPECT_EQ(Flatten(other), Flatten(bottom)) << (show ? "show " : "close ") << type;
    }
  }
}

TEST(CloseAnimationFrames, NoneDrawsNothing) {
  RecordingCanvas canvas;
  // ANIM_NONE presents nothing and leaves nothing pending, not even a blur change.
  PlayCloseFrames(canvas, kW, kH, ANIM_NONE, true);
  EXPECT_TRUE(canvas.frames.empty());
  EXPECT_TRUE(canvas.pending.clears.empty() && canvas.pending.blends.empty() && canvas.pending.blurs.empty());
}

TEST(CloseAnimationFrames, FadeFallsBy17InFifteenFrames) {
  RecordingCanvas canvas;
  PlayCloseFrames(canvas, kW, kH, ANIM_FADE, true);
  ASSERT_EQ(canvas.frames.size(), 15u);
  for (int j = 1; j <= 15; ++j) {
    SCOPED_TRACE(j);
    // Alpha falls 238, 221 ... to 0 at frame 15, with a 10 ms sleep after every frame.
    ExpectScaledFrame(canvas.frames[j - 1], kClearTransparentWhite, {0, 0, kW, kH}, 255 - 17 * j);
    EXPECT_EQ(canvas.frames[j - 1].sleep, 10);
  }
  EXPECT_EQ(canvas.frames[0].blurs, (std::vector<Region>{{0, 0, 0, 0}}));
  EXPECT_EQ(canvas.frames[14].blends[0].alpha, 0);
}

TEST(CloseAnimationFrames, ZoomOutSwellsThenShrinksCentred) {
  RecordingCanvas canvas;
  PlayCloseFrames(canvas, kW, kH, ANIM_ZOOM_OUT, false);
  ASSERT_EQ(canvas.frames.size(), 20u);
  // Grows by 1, 3 and 4 pixels, jumps to 8, then shrinks by 2 a frame.
  const AnimationRect first[] = {{0, 0, kW + 1, kH + 1}, {-1, -1, kW + 3, kH + 3}, {-2, -2, kW + 4, kH + 4},
                                 {-4, -4, kW + 8, kH + 8}, {-3, -3, kW + 6, kH + 6}};
  // The first five alphas are 243, 231, 219, 207 and 195. The last frame blends into {12, 12, 176,
  // 96} at 15.
  for (int j = 1; j <= 5; ++j) ExpectScaledFrame(canvas.frames[j - 1], kClearTransparentWhite, first[j - 1], 255 - 12 * j);
  ExpectScaledFrame(canvas.frames[19], kClearTransparentWhite, {12, 12, kW - 24, kH - 24}, 15);
  // From frame 5 on, the width shrinks by 2 a frame from kW + 6 to kW - 24, and x = j - 8 runs
  // from -3 to 12, keeping the image centred.
  for (int j = 5; j <= 20; ++j) {
    const AnimationRect& r = canvas.frames[j - 1].blends[0].rect;
    EXPECT_EQ(r.width, kW + 8 - 2 * (j - 4)) << j;
    EXPECT_EQ(r.x, (2 * (j - 3)) / 2 - 5) << j;
  }
  EXPECT_EQ(canvas.Sleeps(), (std::vector<int>{15, 14, 13, 12, 11, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10,
                                                10, 10, 10}));
}

TEST(CloseAnimationFrames, ZoomShrinksTowardTheCentre) {
  RecordingCanvas canvas;
  // With 300 x 150, frame 1 (k = 0) fills the window at alpha 238 and frame 15 blends into {28,
  // 14, 244, 122} at 0. The sleeps fall from 12 and stay at 1 once they reach it.
  PlayCloseFrames(canvas, 300, 150, ANIM_ZOOM, true);
  ASSERT_EQ(canvas.frames.size(), 15u);
  // dx = trunc(300 * 0.1 / 15) = 2, dy = trunc(150 * 0.1 / 15) = 1.
  for (int j = 1; j <= 15; ++j) {
    const int k = j - 1;
    ExpectScaledFrame(canvas.frames[j - 1], kClearTransparentWhite, {2 * k, k, 300 - 4 * k, 150 - 2 * k},
                      255 - 17 * j);
  }
  EXPECT_EQ(canvas.frames[0].blurs, (std::vector<Region>{{0, 0, 0, 0}}));
  EXPECT_EQ(canvas.Sleeps(), (std::vector<int>{12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 1, 1, 1}));
}

TEST(CloseAnimationFrames, WipesEraseFromTheNamedEdgeWithASoftEdgeOf100Lines) {
  // 150 x 300: a span of 150 (step 10) across, 300 (step 20) down.
  constexpr int w = 150, h = 300;
  const struct {
    int type;
    bool column;
    int (*line)(int i);
    Region (*blur)(int offset);
  } wipes[] = {
      {ANIM_WIPE_FROM_LEFT, true, [](int i) { return w - i; },
       [](int o) { return Region{std::min(o + 100, w - 5), 6, w - 5, h - 5}; }},
      {ANIM_WIPE_FROM_RIGHT, true, [](int i) { return i; },
       [](int o) { return Region{6, 6, std::max(w - o - 100, 6), h - 5}; }},
      {ANIM_WIPE_FROM_TOP, false, [](int i) { return h - i; },
       [](int o) { return Region{6, std::min(o + 100, h - 5), w - 5, h - 5}; }},
      {ANIM_WIPE_FROM_BOTTOM, false, [](int i) { return i; },
       [](int o) { return Region{6, 6, w - 5, std::max(h - o - 100, 6)}; }},
  };
  for (const auto& wipe : wipes) {
    SCOPED_TRACE(wipe.type);
    RecordingCanvas canvas;
    PlayCloseFrames(canvas, w, h, wipe.type, true);
    ASSERT_EQ(canvas.frames.size(), 15u);
    const int span = wipe.column ? w : h;
    for (int i = 1; i <= 15; ++i) {
      SCOPED_TRACE(i);
      const Frame& f = canvas.frames[i - 1];
      const int alpha = 255 - 17 * i;
      // The offset grows by span / 15 each frame: 10i across and 20i down. n = span - offset lines
      // remain.
      const int offset = span / 15 * i;
      const int n = span - offset;
      EXPECT_EQ(f.clears, std::vector<std::uint32_t>{kClearTransparentWhite});
      EXPECT_EQ(f.blurs, std::vector<Region>{wipe.blur(offset)});
      EXPECT_EQ(f.sleep, 8);
      std::vector<Blend> expected;
      for (int k = 1; k <= n; ++k) {
        const int position = wipe.line(k);
        if (position < 0 || position >= span) continue;
        // Lines up to n - 101 blend at the full frame alpha. The last 100 fade as alpha * (n - k)
        // / 100, truncated: in frame 1 across (alpha 238, n 140), k = 139 gives 2 and k = 140
        // gives 0.
        const int a = k < n - 100 ? alpha : static_cast<int>(alpha / 100.0 * (n - k));
        // The scaled flag keeps its default and is not compared for these blends.
        expected.push_back(Blend{wipe.column ? AnimationRect{position, 0, 1, h} : AnimationRect{0, position, w, 1}, a});
      }
      ASSERT_EQ(f.blends.size(), expected.size());
      for (size_t b = 0; b < expected.size(); ++b) {
        EXPECT_EQ(f.blends[b].rect, expected[b].rect) << "blend " << b;
        EXPECT_EQ(f.blends[b].alpha, expected[b].alpha) << "blend " << b;
      }
    }
    // The span is a multiple of 15: the last offset reaches it and the
    // frame is empty.
    EXPECT_TRUE(canvas.frames[14].blends.empty());
  }
}

TEST(CloseAnimationFrames, AWipeStepWhoseOffsetReachedTheSpanIsPresentedEmpty) {
  RecordingCanvas canvas;
  // A single step called on its own must still present exactly one frame, with no blends and no
  // blur.
  CloseWipeStep(canvas, 90, 60, 120, 60, ANIM_WIPE_FROM_TOP, false);
  ASSERT_EQ(canvas.frames.size(), 1u);
  EXPECT_TRUE(canvas.frames[0].blends.empty());
  EXPECT_TRUE(canvas.frames[0].blurs.empty());
}

}  // namespace
