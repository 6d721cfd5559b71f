// The host's properties and its owner's hooks, each seen by what it does
// once the host is attached: the border style shapes the next paint, the
// drag decides what a press on a free spot does, the shadow colour tints the
// rings, the cursor is the one WM_SETCURSOR shows, and a hook set to an
// empty routine is no longer called. (Which event each hook setter serves
// is checked by the input tests, whose trails name every routine.)
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "runtime/gdi_owners.h"
#include "skin/host/ui_host.h"
#include "skin/paint/colour.h"
#include "tests/skin/support/host_test_window.h"
#include "tests/skin/support/input_test_host.h"
#include "tests/skin/support/painted_host.h"
#include "tests/skin/support/test_canvas.h"

namespace {

constexpr COLORREF kSkin = RGB(0x40, 0x80, 0xC0);

// Whether the window has a region, and whether it holds (x, y).
struct RegionProbe {
  bool exists = false;
  bool holds = false;
};
RegionProbe ProbeRegion(HWND window, int x, int y) {
  const GdiRegionPtr region(CreateRectRgn(0, 0, 0, 0));
  RegionProbe probe;
  probe.exists = GetWindowRgn(window, static_cast<HRGN>(region.get())) != ERROR;
  probe.holds = probe.exists && PtInRegion(static_cast<HRGN>(region.get()), x, y);
  return probe;
}

TEST(UIHostProperties, TheBorderStyleSetAfterAttachShapesTheNextPaint) {
  StartGdiplus();
  const struct {
    const char* name;
    int style;
    bool cornerInRegion;  // the region's corner pixel: cut off by a rounded corner
  } cases[] = {
      {"rounded", BORDER_ROUNDED, false},
      {"square", BORDER_SQUARE, true},
      {"an unknown style, not validated: drawn as rounded", 42, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PaintedHost painted({200, 120, -1, BORDER_PLAIN});
    UIHost& host = painted.host();
    ASSERT_FALSE(ProbeRegion(painted.window(), 100, 60).exists) << "a plain border makes no region";
    EXPECT_EQ(host.BorderStyle(c.style), c.style) << "answers the style it took";
    EXPECT_EQ(host.BorderStyle(), c.style);
    EXPECT_FALSE(ProbeRegion(painted.window(), 100, 60).exists) << "nothing changes before the next paint";

    host.PaintSkin({}, true, kSkin, -1);
    EXPECT_TRUE(ProbeRegion(painted.window(), 100, 60).holds);
    EXPECT_FALSE(ProbeRegion(painted.window(), 100, 5).holds);
    EXPECT_EQ(ProbeRegion(painted.window(), 6, 6).holds, c.cornerInRegion);
  }
}

TEST(UIHostProperties, DragMoveSetAfterAttachDecidesWhetherAFreePressDragsTheWindow) {
  for (bool dragMove : {true, false}) {
    SCOPED_TRACE(dragMove);
    InputTestHost f;
    f.Add("a", {10, 10, 50, 50});
    f.host().DragMove(!dragMove);
    EXPECT_EQ(f.host().DragMove(dragMove), dragMove) << "answers the value it took";
    EXPECT_EQ(f.host().DragMove(), dragMove);
    f.Mouse(WM_LBUTTONDOWN, 200, 100, MK_LBUTTON);
    const Trail expected = dragMove ? Trail{"window:NCLBUTTONDOWN 2"} : Trail{};
    EXPECT_EQ(f.trail, expected);
  }
}

TEST(UIHostProperties, TheShadowColourTintsTheRingsOfTheNextPaintAndMinusOneIsBlack) {
  StartGdiplus();
  const struct {
    const char* name;
    COLORREF colour;
    bool red, green;  // the ring's channels carrying its alpha
  } cases[] = {
      {"red", RGB(255, 0, 0), true, false},
      {"green", RGB(0, 255, 0), false, true},
      {"-1: black", static_cast<COLORREF>(-1), false, false},
  };
  PaintedHost painted({200, 120, 200, BORDER_ROUNDED});
  UIHost& host = painted.host();
  host.SetShadowColour(RGB(0, 0, 255));  // each case replaces a blue one
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    host.PaintSkin({}, true, kSkin, -1);
    host.SetShadowColour(c.colour);
    ASSERT_GT(BlueOf(painted.Buffer(5, 60)), 0) << "the colour before takes effect at the next paint only";
    host.PaintSkin({}, true, kSkin, -1);
    const std::uint32_t ring = painted.Buffer(5, 60);
    EXPECT_NEAR(AlphaOf(ring), 60, 3);
    EXPECT_NEAR(RedOf(ring), c.red ? AlphaOf(ring) : 0, 2) << "premultiplied";
    EXPECT_NEAR(GreenOf(ring), c.green ? AlphaOf(ring) : 0, 2);
    EXPECT_EQ(BlueOf(ring), 0);
    host.SetShadowColour(RGB(0, 0, 255));
  }
}

TEST(UIHostProperties, TheCursorOverTheFreeAreasIsASystemCursorIdOrAHandleAsGiven) {
  ElementTestHost fixture;
  UIHost& host = fixture.host();
  const HCURSOR arrow = LoadCursorA(nullptr, MAKEINTRESOURCEA(32512));  // IDC_ARROW
  const HCURSOR hand = LoadCursorA(nullptr, MAKEINTRESOURCEA(32649));   // IDC_HAND
  const HCURSOR wait = LoadCursorA(nullptr, MAKEINTRESOURCEA(32514));   // IDC_WAIT
  ASSERT_NE(arrow, nullptr);
  ASSERT_NE(hand, nullptr);
  ASSERT_NE(wait, nullptr);
  const struct {
    const char* name;
    ULONG_PTR value;
    bool isHandle;
    HCURSOR shown;
  } cases[] = {
      {"a system cursor id", 32512, false, arrow},
      {"a handle", reinterpret_cast<ULONG_PTR>(hand), true, hand},
      {"no such system cursor: none", 4242, false, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    host.SetCursor(c.value, c.isHandle);
    ::SetCursor(wait);  // what the window showed before
    const WPARAM window = reinterpret_cast<WPARAM>(fixture.window());
    EXPECT_EQ(host.WndProc(WM_SETCURSOR, window, MAKELPARAM(HTCLIENT, WM_MOUSEMOVE)), TRUE);
    EXPECT_EQ(GetCursor(), c.shown);
  }
}

// Each hook is called once it is set, and no longer once its setter is
// given an empty routine.
TEST(UIHostProperties, AHookSetToAnEmptyRoutineIsNoLongerCalled) {
  StartGdiplus();
  struct Case {
    const char* name;
    // Sets the hook to a routine counting into calls, or (calls null) to an
    // empty routine.
    std::function<void(UIHost&, int* calls)> set;
    // Does what calls the hook.
    std::function<void(InputTestHost&)> raise;
  };
  int width = 300;
  const Case cases[] = {
      {"background drawn",
       [](UIHost& h, int* calls) {
         h.SetBackgroundDrawnHandler(calls ? BackgroundDrawnHandler([calls](HWND, GpGraphics*, int, int) { ++*calls; })
                                           : BackgroundDrawnHandler());
       },
       [](InputTestHost& f) { f.host().PaintSkin(Bytes{}, false, std::nullopt, -1); }},
      {"message hook",
       [](UIHost& h, int* calls) {
         h.SetMessageHook(calls ? MessageHook([calls](HWND, UINT message, WPARAM, LPARAM) -> LRESULT {
           if (message == WM_NULL) ++*calls;
           return -1;
         })
                                : MessageHook());
       },
       [](InputTestHost& f) { f.host().WndProc(WM_NULL, 0, 0); }},
      {"size changed",
       [](UIHost& h, int* calls) {
         h.SetSizeChangedHandler(calls ? SizeChangedHandler([calls](HWND, int, int) { ++*calls; })
                                       : SizeChangedHandler());
       },
       [&width](InputTestHost& f) {
         width += 10;  // a real change every time
         SetWindowPos(f.window(), nullptr, 0, 0, width, 200, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
         f.host().OnSize(SIZE_RESTORED, MAKELPARAM(width, 200));
       }},
      {"click",
       [](UIHost& h, int* calls) {
         h.SetClickHandler(calls ? ElementEventHandler([calls](HWND, UIElement*, WPARAM, LPARAM, int) { ++*calls; })
                                 : ElementEventHandler());
       },
       [](InputTestHost& f) {
         f.Mouse(WM_LBUTTONDOWN, 20, 20, MK_LBUTTON);
         f.Mouse(WM_LBUTTONUP, 20, 20);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    InputTestHost f;
    f.Add("a", {10, 10, 50, 50});
    int calls = 0;
    c.set(f.host(), &calls);
    c.raise(f);
    EXPECT_EQ(calls, 1);
    c.set(f.host(), nullptr);
    c.raise(f);
    EXPECT_EQ(calls, 1) << "removed";
  }
}

}  // namespace
