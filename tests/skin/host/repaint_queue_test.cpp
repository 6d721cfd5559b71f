// The repaint queue on a test host: a dirty rectangle is rebuilt from the
// background cache and the elements, the three modes order the work of a
// running flush, a layered window is pushed once per flush, and a message
// sent to the window during a flush is not held waiting for that flush.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "skin/host/element_drawing.h"
#include "skin/host/repaint_queue.h"
#include "skin/host/ui_host.h"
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

// Elements a, b, c and d side by side, 20 x 20 at x 0, 30, 60 and 90, on a
// host whose skin (the background cache) is green and whose back buffer is
// black. Requests go through the host's own queue (UIHost::InvalidateRect).
class RepaintFixture {
 public:
  explicit RepaintFixture(bool layered, int borderStyle = BORDER_PLAIN) : host(Options(layered, borderStyle)) {
    previous = SetLayeredPresenter(&CountingPresenter);
    UIHost& h = host.host();
    const char* names[] = {"a", "b", "c", "d"};
    const std::uint32_t colours[] = {0xFFFF0000, 0xFF0000FF, 0xFFFFFF00, 0xFF00FFFF};
    for (int i = 0; i < 4; ++i) {
      elements.push_back(std::make_unique<RecordingElement>(names[i], &log));
      elements[i]->Create(h, Rect(i), ELEM_LABEL, 1);
      GdipGraphicsClear(elements[i]->graphics.get(), colours[i]);
    }
    host.Pump();
    host.ClearMessages();
    // The owner's routine covers the skin with green, which the cache keeps.
    h.SetBackgroundDrawnHandler([](HWND, GpGraphics* graphics, int, int) { GdipGraphicsClear(graphics, kCache); });
    h.PaintSkin(Bytes{}, false, std::nullopt, -1);
    MakeStale();
    log.clear();
    layeredPushes = 0;
  }
  ~RepaintFixture() {
    SetLayeredPresenter(previous);
    DestroyElementChain(host.host().FirstTopLevel());
  }

  static ElementTestHostOptions Options(bool layered, int borderStyle) {
    ElementTestHostOptions options;
    options.width = kWidth;
    options.height = kHeight;
    options.exStyle = layered ? WS_EX_LAYERED : 0;
    options.skin.borderStyle = borderStyle;
    return options;
  }
  static RectF Rect(int i) { return RectF{30.0f * i, 0, 20, 20}; }

  // What the back buffer held before: black all over.
  void MakeStale() {
    GpGraphics* graphics = host.host().surfaces().bufferGraphics();
    GdipGraphicsClear(graphics, kStale);
    GdipFlush(graphics, Gdiplus::FlushIntentionSync);
  }
  void Add(const RectF& rect, int mode) { host.host().InvalidateRect(rect, mode); }
  const RepaintQueue& queue() { return host.host().repaintQueue(); }
  RecordingElement& element(int i) { return *elements[static_cast<size_t>(i)]; }
  std::uint32_t Buffer(int x, int y) {
    GdipFlush(host.host().surfaces().bufferGraphics(), Gdiplus::FlushIntentionSync);
    GdiFlush();
    return host.host().surfaces().buffer().surface().Pixel(x, y);
  }
  std::uint32_t Cache(int x, int y) {
    GdiFlush();
    return host.host().surfaces().cache().Pixel(x, y);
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
  f.Add(RectF{0, 0, 50, 20}, REPAINT_QUEUED);
  EXPECT_EQ(f.Buffer(10, 10), 0xFFFF0000u);  // a
  EXPECT_EQ(f.Buffer(25, 10), kCache);       // between a and b: the skin
  EXPECT_EQ(f.Buffer(40, 10), 0xFF0000FFu);  // b, inside the rectangle
  EXPECT_EQ(f.Buffer(55, 10), kStale);       // outside the rectangle
  EXPECT_EQ(f.Buffer(10, 30), kStale);
  EXPECT_EQ(f.Drawn(), "ab");
  EXPECT_TRUE(f.queue().IsIdle());
  EXPECT_TRUE(f.queue().empty());
}

TEST(RepaintQueue, WhileTheHostIsBusyRequestsAreDroppedNotDeferred) {
  for (bool layered : {false, true}) {
    SCOPED_TRACE(layered);
    RepaintFixture f(layered);
    UIHost& h = f.host.host();
    StartFadeIn(h);  // busy until its ticks have run
    ASSERT_TRUE(h.Busy());
    f.MakeStale();
    f.log.clear();
    layeredPushes = 0;
    f.Add(RectF{0, 0, 50, 20}, REPAINT_QUEUED);
    f.Add(RectF{0, 0, 50, 20}, REPAINT_NOW);
    EXPECT_EQ(f.Buffer(10, 10), kStale);
    EXPECT_TRUE(f.queue().empty()) << "nothing kept for later";
    EXPECT_EQ(layeredPushes, 0);
    EXPECT_EQ(f.Drawn(), "");
    FinishFadeIn(h);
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
      for (const Request& r : c.requests) f.Add(RepaintFixture::Rect(r.element), r.mode);
      EXPECT_FALSE(f.queue().IsIdle());
    });
    f.Add(RepaintFixture::Rect(0), REPAINT_QUEUED);
    EXPECT_EQ(f.Drawn(), c.order);
    EXPECT_EQ(layeredPushes, c.pushes);
    EXPECT_EQ(pushedSize, (HostSize{kWidth, kHeight}));
    EXPECT_TRUE(f.queue().IsIdle());
    EXPECT_TRUE(f.queue().empty());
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
    f.Add(RectF{0, 0, 50, 20}, 7);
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
  f.OnFirstDrawOfA([&] { f.Add(RepaintFixture::Rect(3), REPAINT_NOW); });
  f.Add(RepaintFixture::Rect(0), REPAINT_QUEUED);
  EXPECT_EQ(f.Buffer(10, 10), 0xFFFFFFFFu);   // inside the outer rectangle
  EXPECT_EQ(f.Buffer(100, 10), 0xFFFFFFFFu);  // inside the inner one
  EXPECT_EQ(f.Buffer(50, 30), kStale);        // inside neither
}

TEST(RepaintQueue, TheClientRegionClipsTheElementsButNotTheCacheCopy) {
  // A square border's client clip starts at x 7; element a covers 0 to 20.
  RepaintFixture f(false, BORDER_SQUARE);
  ASSERT_NE(f.host.host().surfaces().clientRegion(), nullptr);
  const std::uint32_t edge = f.Cache(3, 10);
  ASSERT_NE(edge, kStale);
  ASSERT_NE(edge, 0xFFFF0000u);
  f.Add(RectF{0, 0, 20, 20}, REPAINT_QUEUED);
  EXPECT_EQ(f.Buffer(10, 10), 0xFFFF0000u);
  EXPECT_EQ(f.Buffer(3, 10), edge) << "the cache copied, the element clipped away";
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
  f.Add(RepaintFixture::Rect(0), REPAINT_QUEUED);
  EXPECT_TRUE(sawFlushing);
  EXPECT_TRUE(handled);
  EXPECT_TRUE(f.queue().IsIdle());
}

TEST(RepaintQueue, WaitingFromAnotherThreadIsAProgrammingErrorThatEndsTheProcess) {
  RepaintFixture f(false);
  // From the window's own thread it returns at once, flush or not.
  f.queue().WaitUntilIdle();
  bool returned = false;
  f.OnFirstDrawOfA([&] {
    EXPECT_FALSE(f.queue().IsIdle());
    f.queue().WaitUntilIdle();
    returned = true;
  });
  f.Add(RepaintFixture::Rect(0), REPAINT_QUEUED);
  EXPECT_TRUE(returned);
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
  // A resize replaces the back buffer (and its graphics) after attach
  // pointed the queue at the host.
  SetWindowPos(f.host.window(), nullptr, 0, 0, kWidth + 10, kHeight, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  h.OnSize(SIZE_RESTORED, MAKELPARAM(kWidth + 10, kHeight));
  ASSERT_EQ(h.surfaces().size(), (HostSize{kWidth + 10, kHeight}));
  f.MakeStale();
  f.Add(RectF{0, 0, 50, 20}, REPAINT_QUEUED);
  EXPECT_EQ(f.Buffer(10, 10), 0xFFFF0000u);
  EXPECT_EQ(f.Buffer(25, 10), kCache);
  f.Add(RepaintFixture::Rect(1), REPAINT_NOW);
  EXPECT_EQ(f.Buffer(40, 10), 0xFF0000FFu);
}

TEST(RepaintQueue, ClearDropsTheEntriesAndTheFlushingState) {
  // A queue of its own on the fixture's host, cleared in the middle of a
  // flush with b waiting.
  RepaintFixture f(false);
  RepaintQueue queue;
  queue.Init(f.host.window(), &f.host.host());
  f.OnFirstDrawOfA([&] {
    queue.Add(RepaintFixture::Rect(1), REPAINT_QUEUED);
    ASSERT_FALSE(queue.empty());
    queue.Clear();
    EXPECT_TRUE(queue.empty());
    EXPECT_TRUE(queue.IsIdle());
  });
  queue.Add(RepaintFixture::Rect(0), REPAINT_QUEUED);
  EXPECT_EQ(f.Drawn(), "a") << "b was dropped";
  EXPECT_EQ(f.Buffer(40, 10), kStale);
  EXPECT_TRUE(queue.IsIdle());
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
  h.BorderStyle(BORDER_PLAIN);  // no window region over what is read back
  SetWindowPos(host.window(), HWND_TOPMOST, 300, 300, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);
  host.Pump();
  const COLORREF red = RGB(255, 0, 0);
  HDC blank = h.surfaces().windowDC();
  // A red back buffer over a black window.
  const auto redOverBlack = [&] {
    GdipGraphicsClear(h.surfaces().bufferGraphics(), 0xFFFF0000);
    GdipFlush(h.surfaces().bufferGraphics(), Gdiplus::FlushIntentionSync);
    RECT all{0, 0, 60, 40};
    HBRUSH black = CreateSolidBrush(RGB(0, 0, 0));
    FillRect(blank, &all, black);
    DeleteObject(black);
  };

  StartFadeIn(h);  // busy until its ticks have run
  redOverBlack();
  h.Present();
  EXPECT_NE(GetPixel(blank, 5, 5), red) << "nothing while busy";
  FinishFadeIn(h);
  ASSERT_FALSE(h.Busy());
  redOverBlack();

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
