// The element paint bracket: what the context holds, when the old look is
// kept for a cross-fade, and what the end of a paint asks of the host.
#include <gtest/gtest.h>

#include "skin/element/element_paint.h"
#include "tests/skin/support/element_test_host.h"
#include "tests/skin/support/host_test_window.h"
#include "tests/skin/support/test_canvas.h"

namespace {

// Opaque colours in ARGB order, alpha in the top byte, used to tell the look shown before a paint
// (red) from the look drawn by it (blue) when a pixel is read back.
constexpr ARGB kRed = 0xFFFF0000;
constexpr ARGB kBlue = 0xFF0000FF;

// Reads one pixel of a GDI+ image as a 32-bit ARGB value, so it can be compared with kRed, kBlue
// or 0 (fully transparent).
std::uint32_t PixelOfBitmap(GpImage* image, int x, int y) { return PixelOf(image, x, y); }

// True when the element's fade timer (named by the element's id) was
// running, and stops it.
bool TimerWasRunning(HWND window, UIElement* element) { return KillTimer(window, element->Id()) != FALSE; }

// Each test starts from one created, visible button at (10, 20), 30 by 16, with the creation's
// messages pumped and cleared and its bitmap filled red. TearDown destroys every top-level chain
// while host_ still exists; the members are then destroyed in reverse order, so element_ goes
// before the log_ it writes to and the host_ it was created on.
class PaintBracket : public ::testing::Test {
 protected:
  void SetUp() override {
    StartGdiplus();
    // Create answers the element itself on success, so any other result stops the test before a
    // half-made element is painted.
    ASSERT_EQ(element_.Create(host_.host(), RectF{10, 20, 30, 16}, ELEM_BUTTON, 1), &element_);
    host_.Pump();
    // Clearing after the pump means each test sees only the host messages its own calls cause, not
    // those of creation.
    host_.ClearMessages();
    GdipGraphicsClear(element_.graphics.get(), kRed);  // the look shown now
  }
  void TearDown() override { DestroyElementChain(host_.host().FirstTopLevel()); }

  ElementTestHost host_;
  ElementLog log_;
  RecordingElement element_{"e", &log_};
};

// The default context covers the whole element in its own coordinates: origin 0,0 with its 30 by
// 16 size, not its place (10, 20) in the host. A partial paint keeps the given rectangle as is and
// clears only when asked.
TEST_F(PaintBracket, FillsTheContextFromTheElement) {
  PaintContext context;
  ASSERT_TRUE(element_.BeginPaint(context));
  EXPECT_EQ(context.window, host_.window());
  EXPECT_EQ(context.graphics, element_.graphics.get());
  EXPECT_EQ(context.rect, (RectF{0, 0, 30, 16}));
  EXPECT_TRUE(context.clear);

  PaintContext partial;
  ASSERT_TRUE(element_.BeginPaint(partial, RectF{2, 3, 4, 5}, false));
  EXPECT_EQ(partial.rect, (RectF{2, 3, 4, 5}));
  EXPECT_FALSE(partial.clear);
}

// BeginPaint refuses both an element without a window and one with a window but no host, and on
// refusal leaves the context as it was.
TEST_F(PaintBracket, RefusesAnElementWithoutWindowOrHost) {
  RecordingElement made("made", &log_);  // never created
  PaintContext context;
  EXPECT_FALSE(made.BeginPaint(context));
  made.window = host_.window();  // a window but still no host
  EXPECT_FALSE(made.BeginPaint(context));
  EXPECT_EQ(context.window, nullptr) << "nothing filled";
}

// A snapshot of the old look is kept only when all three hold: alpha below 255 (a fade has
// started), the host not busy, and a clearing paint.
TEST_F(PaintBracket, SnapshotsTheOldLookOnlyWhenAFadeHasStartedAndTheHostIsFree) {
  struct Case {
    const char* name;
    int alpha;
    bool busy;
    bool clear;
    bool snapshot;
  };
  const Case cases[] = {
      {"fade started", 40, false, true, true},
      {"no fade", 255, false, true, false},
      {"host busy", 40, true, true, false},
      {"not clearing", 40, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case restarts from the red look and no snapshot, so a snapshot seen afterwards was made
    // by this case's BeginPaint.
    GdipGraphicsClear(element_.graphics.get(), kRed);
    element_.previousImage.reset();
    element_.alpha = c.alpha;
    if (c.busy) StartFadeIn(host_.host());
    ASSERT_EQ(host_.host().Busy(), c.busy);
    PaintContext context;
    ASSERT_TRUE(element_.BeginPaint(context, std::nullopt, c.clear));
    // The fade-in is finished after every case, busy or not, so the next case starts with the host
    // free.
    FinishFadeIn(host_.host());
    EXPECT_EQ(element_.previousImage != nullptr, c.snapshot);
    if (element_.previousImage) {
      EXPECT_EQ(PixelOfBitmap(element_.previousImage.get(), 5, 5), kRed);
    }
    // A clearing paint starts from a transparent bitmap.
    EXPECT_EQ(PixelOfBitmap(element_.bitmap.get(), 5, 5), c.clear ? 0u : kRed);
  }
}

// With a 60 ms fade interval and alpha 100, EndPaint starts the fade timer named by the element's
// id. A second paint while alpha is still below 255 must stop that timer, snapshot the blue look
// now shown and start the timer again at its end.
TEST_F(PaintBracket, ARepaintDuringAFadeSnapshotsTheCurrentLookAndRestartsTheTimer) {
  element_.fadeInterval = 60;
  element_.alpha = 100;
  PaintContext first;
  ASSERT_TRUE(element_.BeginPaint(first));
  GdipGraphicsClear(element_.graphics.get(), kBlue);  // the new look
  element_.EndPaint(first);
  EXPECT_TRUE(TimerWasRunning(host_.window(), &element_));

  // TimerWasRunning stopped the timer, so it is started again to stand for a fade still in
  // progress.
  StartElementTimer(host_.window(), &element_, 60);
  element_.alpha = 150;  // still fading
  PaintContext second;
  ASSERT_TRUE(element_.BeginPaint(second));
  EXPECT_FALSE(TimerWasRunning(host_.window(), &element_)) << "the timer stops before the snapshot";
  ASSERT_NE(element_.previousImage, nullptr);
  EXPECT_EQ(PixelOfBitmap(element_.previousImage.get(), 5, 5), kBlue);
  element_.EndPaint(second);
  EXPECT_TRUE(TimerWasRunning(host_.window(), &element_));
  EXPECT_NE(element_.previousImage, nullptr) << "the fade goes on";
}

// With no fade interval, EndPaint asks for the element's rectangle to be repainted at once with
// REPAINT_QUEUED, starts no timer and drops the snapshot BeginPaint took.
TEST_F(PaintBracket, EndAsksTheHostForTheElementsRectangleAtOnce) {
  element_.fadeInterval = 0;
  element_.alpha = 100;
  PaintContext context;
  ASSERT_TRUE(element_.BeginPaint(context));
  ASSERT_NE(element_.previousImage, nullptr);
  element_.EndPaint(context);
  // Sent, not posted: the host has it before EndPaint returns.
  const auto invalidations = host_.MessagesOf(HostMessages().invalidate);
  ASSERT_EQ(invalidations.size(), 1u);
  EXPECT_EQ(invalidations[0].wParam, static_cast<WPARAM>(REPAINT_QUEUED));
  EXPECT_EQ(invalidations[0].rect, element_.rect);
  EXPECT_NE(invalidations[0].lParam, reinterpret_cast<LPARAM>(&element_.rect)) << "a copy, not the element's own";
  EXPECT_FALSE(TimerWasRunning(host_.window(), &element_));
  EXPECT_EQ(element_.previousImage, nullptr) << "no fade timer: the old look is dropped";
}

TEST_F(PaintBracket, EndDoesNothingWhileTheHostIsBusy) {
  element_.fadeInterval = 60;
  element_.alpha = 100;
  PaintContext context;
  ASSERT_TRUE(element_.BeginPaint(context));
  // The host turns busy only after BeginPaint, so a snapshot has been taken, and only EndPaint
  // meets the busy host.
  StartFadeIn(host_.host());
  element_.EndPaint(context);
  // Busy is read before the fade-in is finished but asserted after it, so a failing assertion
  // never leaves the host busy.
  const bool busy = host_.host().Busy();
  FinishFadeIn(host_.host());
  ASSERT_TRUE(busy);
  EXPECT_TRUE(host_.MessagesOf(HostMessages().invalidate).empty());
  EXPECT_FALSE(TimerWasRunning(host_.window(), &element_));
}

// The cue shows only on the element the host focused with its frame flag set; an element that was
// never created answers false without a host to ask.
TEST(ElementFocusCue, ShownOnlyOnTheElementTheKeyboardFocusedWithItsFrame) {
  ElementTestHost host;
  ElementLog log;
  RecordingElement made("made", &log);  // never created: no host to ask
  RecordingElement a("a", &log);
  RecordingElement b("b", &log);
  ASSERT_NE(a.Create(host.host(), RectF{0, 0, 20, 20}, ELEM_BUTTON, 1), nullptr);
  ASSERT_NE(b.Create(host.host(), RectF{30, 0, 20, 20}, ELEM_BUTTON, 1), nullptr);
  EXPECT_FALSE(a.ShowsFocusCue());

  host.host().FocusElement(&a, true);  // by keyboard: the frame shows
  EXPECT_TRUE(a.ShowsFocusCue());
  EXPECT_FALSE(b.ShowsFocusCue());
  EXPECT_FALSE(made.ShowsFocusCue());

  host.host().FocusElement(&b, false);  // without the frame
  EXPECT_FALSE(a.ShowsFocusCue());
  EXPECT_FALSE(b.ShowsFocusCue());
  a.Destroy();
  b.Destroy();
}

}  // namespace
