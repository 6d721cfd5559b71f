// The repaint queue on a test host: a dirty rectangle is rebuilt from the
// background cache and the elements, the three modes order the work of a
// running flush, a layered window is pushed once per flush, and a message
// sent to the window during a flush is not held waiting for that flush.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "skin/host/element_drawing.h"
#include "skin/host/repaint_queue.h"
#include "skin/host/ui_host_owned.h"
#include "tests/skin/support/element_test_host.h"
#include "tests/skin/support/host_test_window.h"

namespace {

constexpr std::uint32_t kCache = 0xFF00FF00;   // the skin without elements
constexpr std::uint32_t kStale = 0xFF000000;   // what the back buffer held before
constexpr int kWidth = 120;
constexpr int kHeight = 40;

int layeredPushes = 0;
HostSize pushedSize;
BOOL CountingPresenter(HWND, HDC, HostSize size) {
  ++layeredPushes;
  pushedSize = size;
  return TRUE;
}

void FillSurface(const DibSurface& surface, std::uint32_t colour) {
  GdiFlush();
  std::fill(surface.bits(), surface.bits() + surface.width() * surface.height(), colour);
}

// Elements a, b, c and d side by side, 20 x 20 at x 0, 30, 60 and 90, on a
// host whose cache is green and whose back buffer is black.
class RepaintFixture {
 public:
  explicit RepaintFixture(bool layered) : host(Options(layered)) {
    UIHost& h = host.host();
    h.repaintQueue = MakeOwned<RepaintQueue>();
    h.repaintQueue->Init(host.window(), &h);
    const char* names[] = {"a", "b", "c", "d"};
    const std::uint32_t colours[] = {0xFFFF0000, 0xFF0000FF, 0xFFFFFF00, 0xFF00FFFF};
    for (int i = 0; i < 4; ++i) {
      elements.push_back(std::make_unique<RecordingElement>(names[i], &log));
      elements[i]->Create(host.host(), Rect(i), ELEM_LABEL, 1);
      GdipGraphicsClear(elements[i]->graphics.get(), colours[i]);
    }
    host.Pump();
    host.ClearMessages();
    FillSurface(h.cache, kCache);
    FillSurface(h.buffer.surface(), kStale);
    log.clear();
    previous = SetLayeredPresenter(&CountingPresenter);
    layeredPushes = 0;
  }
  ~RepaintFixture() {
    SetLayeredPresenter(previous);
    DestroyElementChain(host.host().firstElement);
  }

  static ElementTestHostOptions Options(bool layered) {
    ElementTestHostOptions options;
    options.width = kWidth;
    options.height = kHeight;
    options.exStyle = layered ? WS_EX_LAYERED : 0;
    return options;
  }
  static RectF Rect(int i) { return RectF{30.0f * i, 0, 20, 20}; }

  RepaintQueue& queue() { return *host.host().repaintQueue; }
  RecordingElement& element(int i) { return *elements[static_cast<size_t>(i)]; }
  std::uint32_t Buffer(int x, int y) {
    GdipFlush(host.host().bufferGraphics(), Gdiplus::FlushIntentionSync);
    GdiFlush();
    return host.host().buffer.surface().Pixel(x, y);
  }
  // The elements asked to draw themselves, in order.
  std::string Drawn() const {
    std::string order;
    for (const ElementEvent& e : log)
      if (e.message == UIM_CUSTOMDRAW && !e.bound) order += e.who;
    return order;
  }
  // Runs action the first time element a is composed.
  void OnFirstDrawOfA(std::function<void()> action) {
    element(0).onMessage = [this, action, done = false](RecordingElement&, UINT message, WPARAM, LPARAM,
                                                        LRESULT&) mutable {
      if (message != UIM_CUSTOMDRAW || done) return;
      done = true;
      action();
    };
  }

  ElementTestHost host;
  ElementLog log;
  std::vector<std::unique_ptr<RecordingElement>> elements;
  LayeredPresenter previous = nullptr;
};

TEST(RepaintQueue, AQueuedRectangleIsRebuiltFromTheCacheAndTheElementsAtOnce) {
  RepaintFixture f(false);
  f.queue().Add(RectF{0, 0, 50, 20}, REPAINT_QUEUED);
  EXPECT_EQ(f.Buffer(10, 10), 0xFFFF0000u);  // a
  EXPECT_EQ(f.Buffer(25, 10), kCache);       // between a and b: the skin
  EXPECT_EQ(f.Buffer(40, 10), 0xFF0000FFu);  // b, inside the rectangle
  EXPECT_EQ(f.Buffer(55, 10), kStale);       // outside the rectangle
  EXPECT_EQ(f.Buffer(10, 30), kStale);
  EXPECT_EQ(f.Drawn(), "ab");
  EXPECT_TRUE(f.queue().IsIdle());
  EXPECT_TRUE(f.queue().entries.empty());
}

TEST(RepaintQueue, WhileTheHostIsBusyRequestsAreDroppedNotDeferred) {
  for (bool layered : {false, true}) {
    SCOPED_TRACE(layered);
    RepaintFixture f(layered);
    f.host.host().busy = true;
    f.queue().Add(RectF{0, 0, 50, 20}, REPAINT_QUEUED);
    f.queue().Add(RectF{0, 0, 50, 20}, REPAINT_NOW);
    f.host.host().busy = false;
    EXPECT_EQ(f.Buffer(10, 10), kStale);
    EXPECT_TRUE(f.queue().entries.empty());
    EXPECT_EQ(layeredPushes, 0);
    EXPECT_EQ(f.Drawn(), "");
  }
}

TEST(RepaintQueue, ModesOrderTheWorkOfARunningFlushAndALayeredWindowIsPushedOncePerFlush) {
  struct Request {
    int element;
    int mode;
  };
  struct Case {
    const char* name;
    std::vector<Request> requests;  // made while a is being composed
    std::string order;              // elements composed, in order
    int pushes;                     // layered pushes in all
  };
  const Case cases[] = {
      {"queued waits for the running flush", {{1, REPAINT_QUEUED}, {2, REPAINT_QUEUED}}, "abc", 1},
      {"first is drawn next", {{1, REPAINT_QUEUED}, {2, REPAINT_FIRST}}, "acb", 1},
      {"now draws and pushes at once", {{1, REPAINT_QUEUED}, {3, REPAINT_NOW}}, "adb", 2},
      {"an unknown mode queues nothing", {{1, 7}}, "a", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RepaintFixture f(true);
    f.OnFirstDrawOfA([&] {
      for (const Request& r : c.requests) f.queue().Add(RepaintFixture::Rect(r.element), r.mode);
      EXPECT_FALSE(f.queue().IsIdle());
    });
    f.queue().Add(RepaintFixture::Rect(0), REPAINT_QUEUED);
    EXPECT_EQ(f.Drawn(), c.order);
    EXPECT_EQ(layeredPushes, c.pushes);
    EXPECT_EQ(pushedSize, (HostSize{kWidth, kHeight}));
    EXPECT_TRUE(f.queue().IsIdle());
    EXPECT_TRUE(f.queue().entries.empty());
    for (char name : c.order) {
      const int i = name - 'a';
      EXPECT_NE(f.Buffer(30 * i + 10, 10), kStale) << name;
    }
  }
}

TEST(RepaintQueue, AFlushWithNothingQueuedPushesALayeredWindowOnlyAndDrawsNothing) {
  const struct {
    bool layered;
    int pushes;
  } cases[] = {{true, 1}, {false, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.layered);
    RepaintFixture f(c.layered);
    f.queue().Add(RectF{0, 0, 50, 20}, 7);
    EXPECT_EQ(layeredPushes, c.pushes);
    EXPECT_EQ(f.Buffer(10, 10), kStale);
    EXPECT_EQ(f.Drawn(), "");
  }
}

TEST(RepaintQueue, ARepaintAskedAtOnceFromInsideARepaintLeavesTheOuterOneClipped) {
  RepaintFixture f(false);
  // A wide element over everything, composed after a.
  f.elements.push_back(std::make_unique<RecordingElement>("w", &f.log));
  RecordingElement& wide = *f.elements.back();
  wide.Create(f.host.host(), RectF{0, 0, kWidth, kHeight}, ELEM_LABEL, 1);
  GdipGraphicsClear(wide.graphics.get(), 0xFFFFFFFF);
  f.host.Pump();
  f.OnFirstDrawOfA([&] { f.queue().Add(RepaintFixture::Rect(3), REPAINT_NOW); });
  f.queue().Add(RepaintFixture::Rect(0), REPAINT_QUEUED);
  EXPECT_EQ(f.Buffer(10, 10), 0xFFFFFFFFu);   // inside the outer rectangle
  EXPECT_EQ(f.Buffer(100, 10), 0xFFFFFFFFu);  // inside the inner one
  EXPECT_EQ(f.Buffer(50, 30), kStale);        // inside neither
}

TEST(RepaintQueue, TheClientRegionClipsTheElementsButNotTheCacheCopy) {
  RepaintFixture f(false);
  GpRegion* region = nullptr;
  const Gdiplus::RectF left(0, 0, 15, kHeight);
  GdipCreateRegionRect(&left, &region);
  f.host.host().clientRegion.reset(region);
  f.queue().Add(RectF{0, 0, 20, 20}, REPAINT_QUEUED);
  EXPECT_EQ(f.Buffer(5, 5), 0xFFFF0000u);
  EXPECT_EQ(f.Buffer(17, 5), kCache);
}

TEST(RepaintQueue, AMessageSentToTheWindowDuringAFlushIsNotHeldForIt) {
  RepaintFixture f(false);
  bool handled = false, sawFlushing = false;
  f.host.SetHandler([&](UINT message, WPARAM, LPARAM, LRESULT& result) {
    if (message != WM_APP) return false;
    // What the host window procedure does before passing a message on.
    sawFlushing = !f.queue().IsIdle();
    f.queue().WaitUntilIdle();
    handled = true;
    result = 0;
    return true;
  });
  f.OnFirstDrawOfA([&] { SendMessageA(f.host.window(), WM_APP, 0, 0); });
  f.queue().Add(RepaintFixture::Rect(0), REPAINT_QUEUED);
  EXPECT_TRUE(sawFlushing);
  EXPECT_TRUE(handled);
  EXPECT_TRUE(f.queue().IsIdle());
}

TEST(RepaintQueue, WaitingFromAnotherThreadIsAProgrammingErrorThatEndsTheProcess) {
  RepaintFixture f(false);
  // From the window's own thread it returns at once, flush or not.
  f.queue().WaitUntilIdle();
  f.queue().flushing = true;
  f.queue().WaitUntilIdle();
  f.queue().flushing = false;
  EXPECT_DEATH(
      {
        std::thread other([&f] { f.queue().WaitUntilIdle(); });
        other.join();
      },
      "does not own the window");
}

TEST(RepaintQueue, AFlushDrawsIntoTheBackBufferAsItIsNowNotAsItWasAtInit) {
  RepaintFixture f(false);
  UIHost& h = f.host.host();
  // A resize replaces the back buffer (and its graphics) after Init.
  h.buffer.Create(kWidth, kHeight);
  FillSurface(h.buffer.surface(), kStale);
  f.queue().Add(RectF{0, 0, 50, 20}, REPAINT_QUEUED);
  EXPECT_EQ(f.Buffer(10, 10), 0xFFFF0000u);
  EXPECT_EQ(f.Buffer(25, 10), kCache);
  f.queue().Add(RepaintFixture::Rect(1), REPAINT_NOW);
  EXPECT_EQ(f.Buffer(40, 10), 0xFF0000FFu);
}

TEST(RepaintQueue, ClearDropsTheEntriesAndTheFlushingState) {
  RepaintFixture f(false);
  f.queue().entries.push_back(RepaintEntry{RectF{0, 0, 5, 5}, REPAINT_QUEUED});
  f.queue().flushing = true;
  f.queue().Clear();
  EXPECT_TRUE(f.queue().entries.empty());
  EXPECT_TRUE(f.queue().IsIdle());
}

TEST(UIHostRepaint, InvalidateRectQueuesACopyOnTheHostsQueue) {
  RepaintFixture f(false);
  RectF rect{0, 0, 20, 20};
  f.host.host().InvalidateRect(rect, REPAINT_QUEUED);
  rect.x = 60;  // the host drew its own copy
  EXPECT_EQ(f.Buffer(10, 10), 0xFFFF0000u);
  EXPECT_EQ(f.Drawn(), "a");

  UIHost bare;  // no queue: nothing happens
  bare.InvalidateRect(rect, REPAINT_NOW);
}

TEST(UIHostRepaint, PresentPushesTheBackBufferToTheWindow) {
  // An opaque window gets the rectangle copied onto it; without a rectangle
  // the whole buffer.
  ElementTestHostOptions options;
  options.width = 60;
  options.height = 40;
  options.show = true;
  ElementTestHost host(options);
  UIHost& h = host.host();
  h.windowDC = WindowDC(host.window());
  SetWindowPos(host.window(), HWND_TOPMOST, 300, 300, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);
  host.Pump();
  const COLORREF red = RGB(255, 0, 0);
  GdipGraphicsClear(h.bufferGraphics(), 0xFFFF0000);
  GdipFlush(h.bufferGraphics(), Gdiplus::FlushIntentionSync);
  HDC blank = h.windowDC.get();
  RECT all{0, 0, 60, 40};
  HBRUSH black = CreateSolidBrush(RGB(0, 0, 0));
  FillRect(blank, &all, black);
  DeleteObject(black);

  h.busy = true;
  h.Present();
  EXPECT_NE(GetPixel(blank, 5, 5), red) << "nothing while busy";
  h.busy = false;

  h.Present(RectF{0, 0, 20, 20});
  EXPECT_EQ(GetPixel(blank, 5, 5), red);
  EXPECT_NE(GetPixel(blank, 40, 30), red);
  h.Present();
  EXPECT_EQ(GetPixel(blank, 40, 30), red);
  EXPECT_EQ(GetPixel(blank, 59, 39), red);
}

TEST(UIHostRepaint, PresentOnALayeredHostPushesTheWholeBuffer) {
  RepaintFixture f(true);
  f.host.host().Present(RectF{0, 0, 5, 5});
  EXPECT_EQ(layeredPushes, 1);
  EXPECT_EQ(pushedSize, (HostSize{kWidth, kHeight}));
}

}  // namespace
