// The element paint bracket: what the context holds, when the old look is
// kept for a cross-fade, and what the end of a paint asks of the host.
#include <gtest/gtest.h>

#include "skin/paint/paint_context.h"
#include "tests/skin/support/element_test_host.h"
#include "tests/skin/support/host_test_window.h"
#include "tests/skin/support/test_canvas.h"

namespace {

// Opaque red stands for the look an element shows before a paint, and opaque blue for the look a
// paint draws.
constexpr ARGB kRed = 0xFFFF0000;
constexpr ARGB kBlue = 0xFF0000FF;

std::uint32_t PixelOfBitmap(GpImage* image, int x, int y) { return PixelOf(image, x, y); }

// True when the element's fade timer (named by the element's id) was
// running, and stops it.
bool TimerWasRunning(HWND window, UIElement* element) { return KillTimer(window, element->Id()) != FALSE; }

// Each test starts from one button element with id 1, placed at (10, 20) and sized 30 x 16 in the
// host window. Its creation messages are pumped and then cleared, and its graphics are cleared to
// red.
class PaintBracket : public ::testing::Test {
 protected:
  void SetUp() override {
    StartGdiplus();
    ASSERT_EQ(element_.Create(host_.window(), RectF{10, 20, 30, 16}, ELEM_BUTTON, 1), &element_);
    host_.Pump();
    // Clearing after the pump leaves MessagesOf with only the messages the test itself causes.
    host_.ClearMessages();
    GdipGraphicsClear(element_.graphics.get(), kRed);  // the look shown now
  }
  // Destroys the element chain hooked into the host while host_ still exists, since TearDown runs
  // before the members are destroyed.
  void TearDown() override { DestroyElementChain(host_.host().firstElement); }

  ElementTestHost host_;
  ElementLog log_;
  // Declared after log_, so it is destroyed first and the log it writes to outlives it.
  RecordingElement element_{"e", &log_};
};

TEST_F(PaintBracket, FillsTheContextFromTheElementAndItsHost) {
  PaintContext context;
  ASSERT_TRUE(BeginElementPaint(&element_, context));
  UIHost& host = host_.host();
  EXPECT_EQ(context.window, host_.window());
  EXPECT_EQ(context.graphics, element_.graphics.get());
  // The context rectangle is the element's own size at the origin, not its place (10, 20) in the
  // host.
  EXPECT_EQ(context.rect, (RectF{0, 0, 30, 16}));
  EXPECT_TRUE(context.clear);
  EXPECT_EQ(context.surfaces.host, &host);
  EXPECT_EQ(context.surfaces.windowDC, host.windowDC.get());
  EXPECT_EQ(context.surfaces.bufferDC, host.bufferDC());
  EXPECT_EQ(context.surfaces.bufferGraphics, host.bufferGraphics());
  EXPECT_EQ(context.surfaces.bitmap, element_.bitmap.get());

  PaintContext partial;
  // An explicit rectangle and clear set to false replace the defaults.
  ASSERT_TRUE(BeginElementPaint(&element_, partial, RectF{2, 3, 4, 5}, false));
  EXPECT_EQ(partial.rect, (RectF{2, 3, 4, 5}));
  EXPECT_FALSE(partial.clear);
}

TEST_F(PaintBracket, RefusesAnElementWithoutWindowOrHost) {
  RecordingElement made("made", &log_);  // never created
  PaintContext context;
  EXPECT_FALSE(BeginElementPaint(&made, context));
  EXPECT_FALSE(BeginElementPaint(nullptr, context));
  // The window alone is not enough: FillPaintContext still fails and leaves graphics null.
  made.window = host_.window();  // a window but still no host
  EXPECT_FALSE(FillPaintContext(&made, context, RectF{}));
  EXPECT_EQ(context.graphics, nullptr);
}

TEST_F(PaintBracket, SnapshotsTheOldLookOnlyWhenAFadeHasStartedAndTheHostIsFree) {
  struct Case {
    const char* name;
    int alpha;
    bool busy;
    bool clear;
    bool snapshot;
  };
  // A snapshot needs all three: alpha below 255, a host that is not busy, and a clearing paint;
  // each case breaks one of them.
  const Case cases[] = {
      {"fade started", 40, false, true, true},
      {"no fade", 255, false, true, false},
      {"host busy", 40, true, true, false},
      {"not clearing", 40, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GdipGraphicsClear(element_.graphics.get(), kRed);
    element_.previousImage.reset();
    element_.alpha = c.alpha;
    host_.host().busy = c.busy;
    PaintContext context;
    ASSERT_TRUE(BeginElementPaint(&element_, context, std::nullopt, c.clear));
    // Busy is reset at once, so the following checks and the next case run with a free host.
    host_.host().busy = false;
    EXPECT_EQ(element_.previousImage != nullptr, c.snapshot);
    if (element_.previousImage) {
      // The snapshot keeps the red drawn before BeginElementPaint cleared the bitmap.
      EXPECT_EQ(PixelOfBitmap(element_.previousImage.get(), 5, 5), kRed);
    }
    // A clearing paint starts from a transparent bitmap.
    EXPECT_EQ(PixelOfBitmap(element_.bitmap.get(), 5, 5), c.clear ? 0u : kRed);
  }
}

TEST_F(PaintBracket, ARepaintDuringAFadeSnapshotsTheCurrentLookAndRestartsTheTimer) {
  // A nonzero fade interval with alpha 100 makes EndElementPaint start the fade timer.
  element_.fadeInterval = 60;
  element_.alpha = 100;
  PaintContext first;
  ASSERT_TRUE(BeginElementPaint(&element_, first));
  GdipGraphicsClear(element_.graphics.get(), kBlue);  // the new look
  EndElementPaint(&element_, first);
  EXPECT_TRUE(TimerWasRunning(host_.window(), &element_));

  // TimerWasRunning killed the timer, so it is restarted here, as a running fade would have it,
  // for the second Begin to stop.
  StartElementTimer(host_.window(), &element_, 60);
  element_.alpha = 150;  // still fading
  PaintContext second;
  ASSERT_TRUE(BeginElementPaint(&element_, second));
  // Begin stops the running timer, and the snapshot then holds the blue drawn by the first paint.
  EXPECT_FALSE(TimerWasRunning(host_.window(), &element_)) << "the timer stops before the snapshot";
  ASSERT_NE(element_.previousImage, nullptr);
  EXPECT_EQ(PixelOfBitmap(element_.previousImage.get(), 5, 5), kBlue);
  EndElementPaint(&element_, second);
  EXPECT_TRUE(TimerWasRunning(host_.window(), &element_));
  EXPECT_NE(element_.previousImage, nullptr) << "the fade goes on";
}

TEST_F(PaintBracket, EndAsksTheHostForTheElementsRectangleAtOnce) {
  // With no fade interval, End starts no timer and releases the snapshot that Begin took.
  element_.fadeInterval = 0;
  element_.alpha = 100;
  PaintContext context;
  ASSERT_TRUE(BeginElementPaint(&element_, context));
  ASSERT_NE(element_.previousImage, nullptr);
  EndElementPaint(&element_, context);
  // Sent, not posted: the host has it before EndElementPaint returns.
  const auto invalidations = host_.MessagesOf(HostMessages().invalidate);
  ASSERT_EQ(invalidations.size(), 1u);
  // The invalidate request carries REPAINT_QUEUED in wParam and, in lParam, a copy of the
  // element's rectangle.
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
  ASSERT_TRUE(BeginElementPaint(&element_, context));
  // Busy is set only between Begin and End, so Begin behaves as usual and only End is skipped.
  host_.host().busy = true;
  EndElementPaint(&element_, context);
  host_.host().busy = false;
  EXPECT_TRUE(host_.MessagesOf(HostMessages().invalidate).empty());
  // While busy, End neither asks for a repaint nor starts the fade timer.
  EXPECT_FALSE(TimerWasRunning(host_.window(), &element_));
}

// Each accessor returns the field it reads, and a null element or host gives 0 or null.
TEST(PaintAccessors, ReadTheirFieldsAndTolerateNull) {
  ElementTestHost host;
  ElementLog log;
  RecordingElement element("e", &log);
  element.maxAlpha = 200;
  element.alpha = 70;
  host.host().focusCue = &element;
  EXPECT_EQ(MaxAlphaOf(&element), 200);
  EXPECT_EQ(AlphaOf(&element), 70);
  EXPECT_EQ(FocusCueOf(&host.host()), &element);
  EXPECT_EQ(HostBufferDC(&host.host()), host.host().bufferDC());
  EXPECT_EQ(HostWindowDC(&host.host()), host.host().windowDC.get());
  EXPECT_EQ(MaxAlphaOf(nullptr), 0);
  EXPECT_EQ(FocusCueOf(nullptr), nullptr);
  EXPECT_EQ(HostBufferDC(nullptr), nullptr);
}

}  // namespace
