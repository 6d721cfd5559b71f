// Composing the element tree: which elements are drawn, at which level,
// from which image, and with which clip.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "skin/host/element_drawing.h"
#include "tests/skin/support/element_test_host.h"
#include "tests/skin/support/host_test_window.h"
#include "tests/skin/support/test_canvas.h"

namespace {

constexpr ARGB kRed = 0xFFFF0000;
constexpr ARGB kBlue = 0xFF0000FF;
constexpr ARGB kGreen = 0xFF00FF00;

// Premultiplied colour at alpha a (0-255) of an opaque colour.
std::uint32_t AtAlpha(ARGB colour, int a) {
  // Rounds to nearest. For kRed at 66 the red channel is (255 * 66 + 127) / 255 = 66, so alpha and
  // red are both 66, and a zero channel stays 0 because 127 / 255 is 0.
  auto scale = [a](std::uint32_t c) { return (c * static_cast<std::uint32_t>(a) + 127) / 255; };
  return static_cast<std::uint32_t>(a) << 24 | scale((colour >> 16) & 0xFF) << 16 |
         scale((colour >> 8) & 0xFF) << 8 | scale(colour & 0xFF);
}

// Compares the four bytes one by one, so each channel may differ by up to tolerance. This absorbs
// rounding differences between GDI+ blending and AtAlpha.
bool Near(std::uint32_t actual, std::uint32_t expected, int tolerance = 2) {
  for (int shift = 0; shift < 32; shift += 8) {
    const int a = static_cast<int>((actual >> shift) & 0xFF);
    const int e = static_cast<int>((expected >> shift) & 0xFF);
    if (a - e > tolerance || e - a > tolerance) return false;
  }
  return true;
}

BitmapPtr SolidBitmap(int width, int height, ARGB colour) {
  GpBitmap* raw = nullptr;
  // A null scan0 with stride 0 has GDI+ allocate the pixels, in premultiplied 32-bit format.
  GdipCreateBitmapFromScan0(width, height, 0, PixelFormat32bppPARGB, nullptr, &raw);
  GpGraphics* g = nullptr;
  GdipGetImageGraphicsContext(raw, &g);
  GdipGraphicsClear(g, colour);
  GdipDeleteGraphics(g);
  // The caller owns the bitmap through BitmapPtr; the graphics used to fill it has already been
  // deleted.
  return BitmapPtr(raw);
}

// A few elements on a test host, each filled with one colour, composed
// onto a transparent canvas of the window's size.
class TreeFixture {
 public:
  // Cleared to 0, fully transparent, so a probe expecting 0 sees only pixels nothing was drawn on.
  TreeFixture() { GdipGraphicsClear(canvas.graphics.get(), 0); }
  // Runs before the members are destroyed, so the chain is torn down while every RecordingElement
  // in elements is still alive.
  ~TreeFixture() { DestroyElementChain(host.host().FirstTopLevel()); }

  // The element is kept alive by elements and logs into the shared log under name. It goes under
  // parent when one is given, otherwise directly onto the host, and its own image is then filled
  // with colour.
  RecordingElement& Add(const std::string& name, const RectF& rect, ARGB colour, RecordingElement* parent = nullptr) {
    elements.push_back(std::make_unique<RecordingElement>(name, &log));
    RecordingElement& e = *elements.back();
    if (parent) {
      e.Create(parent, rect, ELEM_LABEL, 1);
    } else {
      e.Create(host.host(), rect, ELEM_LABEL, 1);
    }
    GdipGraphicsClear(e.graphics.get(), colour);
    return e;
  }

  void Draw(const RectF& dirty) {
    // Emptied first, so CustomDrawn reports only this call.
    log.clear();
    DrawElementTree(host.host(), host.host().FirstTopLevel(), dirty, canvas.graphics.get());
  }

  std::vector<std::string> CustomDrawn() const {
    std::vector<std::string> names;
    for (const ElementEvent& e : log)
      if (e.message == UIM_CUSTOMDRAW && !e.bound) names.push_back(e.who);
    return names;
  }

  static ElementTestHostOptions Options() {
    ElementTestHostOptions options;
    options.width = 100;
    options.height = 60;
    return options;
  }

  // Declared first because members are built in declaration order, so GDI+ is started before host
  // and canvas are made.
  bool started = (StartGdiplus(), true);
  ElementTestHost host{Options()};
  PargbCanvas canvas{100, 60};
  ElementLog log;
  std::vector<std::unique_ptr<RecordingElement>> elements;
};

struct Probe {
  int x, y;
  std::uint32_t expected;  // premultiplied
};

struct TreeCase {
  const char* name;
  std::function<void(TreeFixture&)> build;
  RectF dirty;
  std::vector<Probe> probes;
  std::vector<std::string> customDrawn;  // asked, in order
};

TEST(DrawElementTree, ComposesWhatIsVisibleEnabledAndOverlapping) {
  const RectF all{0, 0, 100, 60};
  const TreeCase cases[] = {
      {"later siblings lie on top",
       [](TreeFixture& f) {
         f.Add("a", {10, 10, 30, 30}, kRed);
         // b, added second, covers a where they overlap, as the probe at (25, 25) checks.
         f.Add("b", {20, 20, 30, 30}, kBlue);
       },
       all,
       {{15, 15, kRed}, {25, 25, kBlue}, {45, 45, kBlue}, {5, 5, 0}},
       {"a", "b"}},
      {"an element only touching the dirty edge is left alone",
       [](TreeFixture& f) { f.Add("a", {10, 10, 20, 20}, kRed); },
       {30, 10, 10, 10},
       {{15, 15, 0}},
       {}},
      {"one pixel of overlap is enough",
       [](TreeFixture& f) { f.Add("a", {10, 10, 20, 20}, kRed); },
       {29, 10, 10, 10},
       {{15, 15, kRed}},
       {"a"}},
      {"a hidden element hides its subtree",
       [](TreeFixture& f) {
         RecordingElement& p = f.Add("p", {10, 10, 40, 40}, kRed);
         f.Add("c", {20, 20, 10, 10}, kBlue, &p);
         // Hiding only the parent is enough: neither p nor its child c is drawn or asked.
         p.visible = 0;
       },
       all,
       {{12, 12, 0}, {25, 25, 0}},
       {}},
      {"visible means exactly 1",
       [](TreeFixture& f) { f.Add("a", {10, 10, 20, 20}, kRed).visible = 2; },
       all,
       {{15, 15, 0}},
       {}},
      {"a disabled element is drawn at a third of maxAlpha, even fading, unasked; its child normally",
       [](TreeFixture& f) {
         RecordingElement& p = f.Add("p", {10, 10, 40, 40}, kRed);
         f.Add("c", {20, 20, 10, 10}, kBlue, &p);
         // A disabled p ignores its fade. 200 / 3 gives alpha 66, its own red image is drawn
         // rather than the previous green one, and it gets no UIM_CUSTOMDRAW. The child c is still
         // drawn in full blue and asked.
         p.disabled = 1;
         p.maxAlpha = 200;
         p.alpha = 0;
         p.previousImage.reset(SolidBitmap(40, 40, kGreen).release());
       },
       all,
       {{12, 12, AtAlpha(kRed, 66)}, {25, 25, kBlue}},
       {"c"}},
      {"an element that drew itself is skipped, its children are not",
       [](TreeFixture& f) {
         RecordingElement& p = f.Add("p", {10, 10, 40, 40}, kRed);
         // Answering 1 to UIM_CUSTOMDRAW means p drew itself, so the host draws nothing for it at
         // (12, 12) but still visits c.
         p.answers[UIM_CUSTOMDRAW] = 1;
         f.Add("c", {20, 20, 10, 10}, kBlue, &p);
       },
       all,
       {{12, 12, 0}, {25, 25, kBlue}},
       {"p", "c"}},
      {"children are clipped to their parent",
       [](TreeFixture& f) {
         RecordingElement& p = f.Add("p", {10, 10, 20, 20}, kRed);
         // c reaches to 50 but p ends at 30, so (35, 35) stays empty.
         f.Add("c", {20, 20, 30, 30}, kBlue, &p);
       },
       all,
       {{25, 25, kBlue}, {35, 35, 0}, {12, 12, kRed}},
       {"p", "c"}},
      {"cross-fade at 0 shows only the previous look at maxAlpha",
       [](TreeFixture& f) {
         RecordingElement& e = f.Add("e", {10, 10, 20, 20}, kRed);
         e.previousImage.reset(SolidBitmap(20, 20, kBlue).release());
         // With alpha 0 only the blue previous image shows, at full strength.
         e.alpha = 0;
       },
       all,
       {{15, 15, kBlue}},
       {"e"}},
      {"cross-fade at maxAlpha shows only the new look",
       [](TreeFixture& f) {
         RecordingElement& e = f.Add("e", {10, 10, 20, 20}, kRed);
         e.previousImage.reset(SolidBitmap(20, 20, kBlue).release());
         e.alpha = 255;
       },
       all,
       {{15, 15, kRed}},
       {"e"}},
      {"without a previous look the element is drawn at its fade level",
       [](TreeFixture& f) { f.Add("e", {10, 10, 20, 20}, kRed).alpha = 102; },
       all,
       {{15, 15, AtAlpha(kRed, 102)}},
       {"e"}},
  };
  // Each case builds a fresh fixture, so no element or log entry carries over.
  for (const TreeCase& c : cases) {
    SCOPED_TRACE(c.name);
    TreeFixture f;
    c.build(f);
    f.Draw(c.dirty);
    for (const Probe& p : c.probes) {
      const std::uint32_t actual = f.canvas.At(p.x, p.y);
      EXPECT_TRUE(Near(actual, p.expected)) << "(" << p.x << ", " << p.y << ") " << std::hex << actual << " != "
                                            << p.expected;
    }
    EXPECT_EQ(f.CustomDrawn(), c.customDrawn);
  }
}

TEST(DrawElementTree, ACustomDrawHandlerMaySubstituteTheImageAndRectangle) {
  TreeFixture f;
  BitmapPtr substitute = SolidBitmap(10, 10, kGreen);
  RecordingElement& e = f.Add("e", {10, 10, 20, 20}, kRed);
  f.Add("c", {10, 10, 20, 20}, kBlue, &e);
  // The handler first checks that the record holds the canvas's graphics and the element's own
  // bitmap and rectangle. It then points the record at the 10 x 10 green substitute at (50, 10).
  // Answering 0 has the host draw what the record now names.
  e.onMessage = [&](RecordingElement&, UINT message, WPARAM, LPARAM lParam, LRESULT& answer) {
    if (message != UIM_CUSTOMDRAW) return;
    auto* record = reinterpret_cast<CustomDrawRecord*>(lParam);
    EXPECT_EQ(record->graphics, f.canvas.graphics.get());
    EXPECT_EQ(record->image, e.bitmap.get());
    EXPECT_EQ(record->rect, e.rect);
    record->image = substitute.get();
    record->rect = RectF{50, 10, 10, 10};
    answer = 0;
  };
  f.Draw(RectF{0, 0, 100, 60});
  EXPECT_EQ(f.canvas.At(55, 15), kGreen);  // the substitute, where the handler put it
  EXPECT_EQ(f.canvas.At(15, 15), 0u);      // the element's own place stays empty
  // The child is clipped to the rectangle the handler left: outside it.
  EXPECT_EQ(f.canvas.At(25, 25), 0u);
}

TEST(DrawElementTree, PutsTheRealClipBackAfterTheChildren) {
  // The canvas is clipped to two bands with a gap between x 40 and 60.
  TreeFixture f;
  // The region is owned by clip from here on; the union with the right band is then made into the
  // same region.
  GpRegion* region = nullptr;
  const Gdiplus::RectF left(0, 0, 40, 60);
  GdipCreateRegionRect(&left, &region);
  RegionPtr clip(region);
  const Gdiplus::RectF right(60, 0, 40, 60);
  GdipCombineRegionRect(region, &right, Gdiplus::CombineModeUnion);
  // Replacing the clip makes the gap from x 40 to 60 undrawable before any element is drawn.
  GdipSetClipRegion(f.canvas.graphics.get(), region, Gdiplus::CombineModeReplace);

  RecordingElement& p = f.Add("p", {0, 0, 30, 30}, kRed);
  f.Add("c", {5, 5, 10, 10}, kBlue, &p);
  // later spans the whole width at y 40 to 60, so it crosses the gap, and it is drawn after p's
  // child was drawn under p's clip.
  f.Add("later", {0, 40, 100, 20}, kGreen);
  f.Draw(RectF{0, 0, 100, 60});

  EXPECT_EQ(f.canvas.At(10, 10), kBlue);
  EXPECT_EQ(f.canvas.At(20, 50), kGreen);
  EXPECT_EQ(f.canvas.At(80, 50), kGreen);
  EXPECT_EQ(f.canvas.At(50, 50), 0u) << "the gap of the clip was drawn over";

  // And the graphics ends with the clip it started with.
  BOOL inGap = TRUE, inBand = FALSE;
  // Both start opposite to the expected answers, so a call that writes nothing fails both checks.
  GdipIsVisiblePoint(f.canvas.graphics.get(), 50, 50, &inGap);
  GdipIsVisiblePoint(f.canvas.graphics.get(), 80, 10, &inBand);
  EXPECT_FALSE(inGap);
  EXPECT_TRUE(inBand);
}

TEST(ElementDrawingHelpers, RectsIntersectOnlyWhenTheyOverlap) {
  const struct {
    RectF a, b;
    bool overlap;
  } cases[] = {
      {{0, 0, 10, 10}, {5, 5, 10, 10}, true},
      {{0, 0, 10, 10}, {10, 0, 10, 10}, false},  // shared vertical edge
      {{0, 0, 10, 10}, {0, 10, 10, 10}, false},  // shared horizontal edge
      {{0, 0, 10, 10}, {9.5f, 9.5f, 1, 1}, true},
      {{0, 0, 10, 10}, {2, 2, 3, 3}, true},  // inside
      {{0, 0, 10, 10}, {-5, 2, 30, 3}, true},  // across
      {{0, 0, 10, 10}, {20, 20, 5, 5}, false},
      {{0, 0, 0, 0}, {0, 0, 10, 10}, false},  // empty
  };
  for (const auto& c : cases) {
    // Each pair is tried both ways round. Shared edges and an empty rectangle do not count, while
    // the half-pixel overlap at 9.5 does.
    EXPECT_EQ(RectsIntersect(c.a, c.b), c.overlap) << c.b.x << "," << c.b.y;
    EXPECT_EQ(RectsIntersect(c.b, c.a), c.overlap) << c.b.x << "," << c.b.y;
  }
}

TEST(ElementDrawingHelpers, RectFToRectTruncatesTheFourEdges) {
  const struct {
    RectF in;
    RECT out;
  } cases[] = {
      {{1.9f, 2.5f, 10.2f, 3.4f}, {1, 2, 12, 5}},
      {{-1.5f, 0, 1, 1}, {-1, 0, 0, 1}},
  };
  // The edges are x, y, x + width and y + height, cut toward zero. 1.9 + 10.2 = 12.1 gives right
  // 12 and 2.5 + 3.4 = 5.9 gives bottom 5. Left -1.5 becomes -1, and right -0.5 becomes 0.
  for (const auto& c : cases) {
    RECT out{};
    // The result is both written to out and returned; each is checked.
    const RECT answered = RectFToRect(c.in, out);
    EXPECT_TRUE(EqualRect(&out, &c.out));
    EXPECT_TRUE(EqualRect(&answered, &c.out));
  }
}

TEST(ElementDrawingHelpers, DrawImageAlphaScalesAlphaAndClampsIt) {
  StartGdiplus();
  BitmapPtr red = SolidBitmap(4, 4, kRed);
  const struct {
    int alpha, expected;
  } cases[] = {{255, 255}, {128, 128}, {0, 0}, {300, 255}, {-20, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.alpha);
    PargbCanvas canvas(8, 8);
    GdipGraphicsClear(canvas.graphics.get(), 0);
    DrawImageAlpha(canvas.graphics.get(), red.get(), RectF{2, 2, 4, 4}, c.alpha);
    EXPECT_TRUE(Near(canvas.At(3, 3), AtAlpha(kRed, c.expected))) << std::hex << canvas.At(3, 3);
    // (0, 0) lies outside the target rectangle from 2 to 6 and stays empty.
    EXPECT_EQ(canvas.At(0, 0), 0u);
  }
}

}  // namespace
