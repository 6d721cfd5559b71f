// The skin painter on a test host: what each border style and window alpha
// leave in the back buffer and on the window (region or shadow rings), the
// background modes, the skin colour, the plain border's image, the element
// images over the background cache, the background-drawn hook, the skin
// source and how a paint ends (present, fade-in or nothing). Translucent
// hosts are read through their back buffer.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "skin/element/element_messages.h"
#include "skin/host/element_drawing.h"
#include "skin/host/skin_painter.h"
#include "skin/host/ui_host.h"
#include "skin/paint/colour.h"
#include "skin/platform/window_helpers.h"
#include "tests/skin/support/element_test_host.h"
#include "tests/skin/support/host_test_window.h"
#include "tests/skin/support/painted_host.h"
#include "tests/skin/support/test_canvas.h"
#include "tests/skin/support/test_pictures.h"
#include "tests/support/message_sequence.h"

namespace {

// The skin colour used where a test needs one it can recognise in the buffer.
constexpr COLORREF kSkin = RGB(0x40, 0x80, 0xC0);
constexpr COLORREF kImageBlue = RGB(0, 0, 255);
// All bits set; passed as a colour to show that the painter treats it as no colour.
constexpr COLORREF kNoColour = static_cast<COLORREF>(-1);

// The window's region: its kind (ERROR when it has none).
struct WindowRegion {
  // Holds what GetWindowRgn returned. ERROR makes Contains answer false without reading the
  // region.
  int kind = ERROR;
  bool Contains(int x, int y) const { return kind != ERROR && PtInRegion(region.get(), x, y); }
  // The same pixels of a w x h window as CreateRoundRectRgn with these
  // arguments.
  ::testing::AssertionResult Equals(int w, int h, int left, int top, int right, int bottom, int corner) const {
    // Compares every pixel of the window rather than the region data. The double negation turns
    // each BOOL result into a plain truth value before comparing. The first differing pixel is
    // reported.
    if (kind == ERROR) return ::testing::AssertionFailure() << "the window has no region";
    // The corner ellipse is given the same width and height, as the painter's regions are round,
    // not elliptical.
    const GdiRegionPtr expected(CreateRoundRectRgn(left, top, right, bottom, corner, corner));
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        if (!PtInRegion(region.get(), x, y) != !PtInRegion(expected.get(), x, y))
          return ::testing::AssertionFailure() << "the regions differ at (" << x << ", " << y << ")";
    return ::testing::AssertionSuccess();
  }
  // Owns the region that GetWindowRgn copies the window's region into.
  GdiRegionPtr region;
};

// GetWindowRgn copies into an existing region, so an empty one is created first to receive it.
WindowRegion RegionOf(HWND window) {
  WindowRegion result;
  result.region.reset(CreateRectRgn(0, 0, 0, 0));
  result.kind = GetWindowRgn(window, result.region.get());
  return result;
}

// Bounds come back as floats and are truncated to whole pixels. The right and bottom edges are
// computed as origin plus size.
RECT BoundsOf(GpRegion* region, GpGraphics* graphics) {
  Gdiplus::RectF bounds;
  GdipGetRegionBounds(region, graphics, &bounds);
  return RECT{static_cast<LONG>(bounds.X), static_cast<LONG>(bounds.Y), static_cast<LONG>(bounds.X + bounds.Width),
              static_cast<LONG>(bounds.Y + bounds.Height)};
}

// For an opaque rounded or square host, the expected window region is (6, 6, 195, 115) on 200 x
// 120, which is w - 5 and h - 5. Its top edge is row 6, hence (100, 6) inside and (100, 5)
// outside. The rings are sampled in columns 5 down to 2 at y 60. A tolerance of 3 allows for
// antialiasing.
TEST(PaintSkin, OpaqueHostsGetARoundedWindowRegionTranslucentOnesShadowRings) {
  StartGdiplus();
  struct Case {
    const char* name;
    int borderStyle, alpha;
    bool region, cornerInRegion, rings;
  };
  const Case cases[] = {
      {"rounded opaque", BORDER_ROUNDED, -1, true, false, false},
      {"square opaque", BORDER_SQUARE, -1, true, true, false},
      {"rounded translucent", BORDER_ROUNDED, 200, false, false, true},
      {"square translucent", BORDER_SQUARE, 200, false, false, true},
      {"plain opaque", BORDER_PLAIN, -1, false, false, false},
      {"plain translucent", BORDER_PLAIN, 200, false, false, false},
  };
  for (const Case& c : cases) {
    PaintedHost painted({200, 120, c.alpha, c.borderStyle});
    // PaintSkin returns 1 for every border style and alpha in the table.
    EXPECT_EQ(painted.host().PaintSkin({}, true, kSkin, -1), 1) << c.name;

    const WindowRegion region = RegionOf(painted.window());
    EXPECT_EQ(region.kind != ERROR, c.region) << c.name;
    if (c.region) {
      EXPECT_TRUE(region.Equals(200, 120, 6, 6, 195, 115, c.borderStyle == BORDER_SQUARE ? 0 : 5)) << c.name;
      EXPECT_EQ(region.Contains(6, 6), c.cornerInRegion) << c.name << ": corner ellipse 5 x 5, none when square";
      EXPECT_TRUE(region.Contains(100, 6)) << c.name;
      EXPECT_FALSE(region.Contains(100, 5)) << c.name;
    }

    // The rings lie one pixel apart outside the skin, fading outward.
    const int ringAlphas[4] = {AlphaOf(painted.Buffer(5, 60)), AlphaOf(painted.Buffer(4, 60)),
                               AlphaOf(painted.Buffer(3, 60)), AlphaOf(painted.Buffer(2, 60))};
    if (c.rings) {
      const int expected[4] = {60, 35, 15, 5};
      for (int i = 0; i < 4; ++i) EXPECT_NEAR(ringAlphas[i], expected[i], 3) << c.name << " ring " << i;
      EXPECT_EQ(RedOf(painted.Buffer(5, 60)), 0) << c.name << ": black without a shadow colour";
    } else {
      // Hosts without rings must leave those four columns fully transparent, whether they have a
      // region or no shape at all.
      for (int i = 0; i < 4; ++i) EXPECT_EQ(ringAlphas[i], 0) << c.name << " column " << 5 - i;
    }
    EXPECT_EQ(painted.Buffer(0, 0), 0u) << c.name << ": the corner stays transparent";
  }
}

// The inner ring's top and left edges meet near (5, 5). Points one pixel off that corner carry the
// full ring alpha only when the corner is square.
TEST(PaintSkin, SquareShadowRingsRunToTheCornerRoundedOnesBendBeforeIt) {
  StartGdiplus();
  PaintedHost square({200, 120, 200, BORDER_SQUARE});
  square.host().PaintSkin({}, true, kSkin, -1);
  PaintedHost rounded({200, 120, 200, BORDER_ROUNDED});
  rounded.host().PaintSkin({}, true, kSkin, -1);
  // The inner ring: corner 1 when square, so its edges run on up to the
  // corner; corner 10 when rounded, which leaves them well before it.
  for (const POINT p : {POINT{6, 5}, POINT{5, 6}}) {
    EXPECT_NEAR(AlphaOf(square.Buffer(p.x, p.y)), 60, 3) << p.x << ", " << p.y;
    EXPECT_LT(AlphaOf(rounded.Buffer(p.x, p.y)), 40) << p.x << ", " << p.y;
  }
  // On the straight edge the rounded ring still reaches 60, so the difference above comes from the
  // corner alone.
  EXPECT_NEAR(AlphaOf(rounded.Buffer(5, 60)), 60, 3);
}

TEST(PaintSkin, TheShadowRingsTakeTheShadowColour) {
  StartGdiplus();
  PaintedHost painted({200, 120, 200, BORDER_ROUNDED});
  painted.host().SetShadowColour(RGB(255, 0, 0));
  painted.host().PaintSkin({}, true, kSkin, -1);
  const std::uint32_t ring = painted.Buffer(5, 60);
  EXPECT_NEAR(AlphaOf(ring), 60, 3);
  // With a pure red shadow in premultiplied form, the red channel equals the alpha and blue stays
  // 0.
  EXPECT_NEAR(RedOf(ring), AlphaOf(ring), 2) << "premultiplied red";
  EXPECT_EQ(BlueOf(ring), 0);
}

// Maximised, the region grows from (6, 6, 195, 115) to (5, 5, 196, 116) with the same corner of 5.
// The window is hidden again before the host goes.
TEST(PaintSkin, AMaximisedOpaqueWindowsRegionStartsOnePixelFurtherOut) {
  StartGdiplus();
  PaintedHost painted({200, 120, -1, BORDER_ROUNDED});
  ShowWindow(painted.window(), SW_SHOWMAXIMIZED);
  ASSERT_TRUE(IsZoomed(painted.window()));
  painted.host().PaintSkin({}, true, kSkin, -1);
  EXPECT_TRUE(RegionOf(painted.window()).Equals(200, 120, 5, 5, 196, 116, 5));
  ShowWindow(painted.window(), SW_HIDE);
}

// An opaque host gets the colour at full alpha. A translucent host gets it premultiplied by the
// window alpha. A plain border leaves the centre fully transparent.
TEST(PaintSkin, TheSkinColourFillsTheSkinClipAtTheWindowAlpha) {
  StartGdiplus();
  struct Case {
    const char* name;
    int borderStyle, alpha;
    std::uint32_t centre;
  };
  const Case cases[] = {
      {"opaque", BORDER_ROUNDED, -1, ArgbFromColour(kSkin, 255)},
      {"translucent", BORDER_ROUNDED, 200, Premultiplied(kSkin, 200)},
      {"square translucent", BORDER_SQUARE, 100, Premultiplied(kSkin, 100)},
      {"plain: no skin colour", BORDER_PLAIN, -1, 0},
  };
  for (const Case& c : cases) {
    PaintedHost painted({200, 120, c.alpha, c.borderStyle});
    painted.host().PaintSkin({}, true, kSkin, -1);
    EXPECT_EQ(painted.host().skin().skinColour(), kSkin) << c.name;
    EXPECT_TRUE(ArgbNear(painted.Buffer(100, 60), c.centre)) << c.name << std::hex << " " << painted.Buffer(100, 60);
    // The skin clip runs from 6 to w - 5 (exclusive).
    if (c.borderStyle != BORDER_PLAIN) {
      EXPECT_TRUE(ArgbNear(painted.Buffer(100, 20), c.centre)) << c.name;
      // Row 117 lies below the clip's exclusive bottom of 115. It must stay transparent only for
      // the opaque host, because translucent hosts may have rings or other drawing there.
      EXPECT_EQ(AlphaOf(painted.Buffer(100, 117)) == 0 || c.alpha != -1, true) << c.name;
    }
  }
}

// The halves picture is 10 columns of red and 10 of blue. Red and blue each average (255 + 0) / 2
// = 127.5, and that shows up as 127.
TEST(PaintSkin, TheSkinColourIsTheImagesAverageUnlessOneIsGiven) {
  StartGdiplus();
  const Bytes halves = BmpPicture(20, 10, [](int x, int) { return x < 10 ? RGB(255, 0, 0) : RGB(0, 0, 255); });
  struct Case {
    const char* name;
    Bytes image;
    std::optional<COLORREF> colour;
    COLORREF expected;
  };
  const Case cases[] = {
      {"the image's average", halves, std::nullopt, RGB(127, 0, 127)},
      {"colour -1 counts as none", halves, kNoColour, RGB(127, 0, 127)},
      {"a colour given wins", halves, RGB(1, 2, 3), RGB(1, 2, 3)},
      {"no image, no colour: black", Bytes(), std::nullopt, 0},
      {"bytes that do not decode: black", Bytes{1, 2, 3, 4}, std::nullopt, 0},
      {"a colour without an image", Bytes(), kSkin, kSkin},
  };
  for (const Case& c : cases) {
    // Mode 3 draws no image: the buffer shows the colour alone.
    PaintedHost painted({200, 120, -1, BORDER_ROUNDED, 3});
    // A first paint sets the colour 9, 9, 9. A case expecting black then proves the second paint
    // replaced it rather than leaving it alone.
    painted.host().PaintSkin({}, true, RGB(9, 9, 9), -1);  // a colour the paint must replace
    painted.host().PaintSkin(c.image, true, c.colour, -1);
    EXPECT_EQ(painted.host().skin().skinColour(), c.expected) << c.name;
    EXPECT_EQ(painted.Buffer(100, 60), ArgbFromColour(c.expected, 255)) << c.name;
  }

  // Without reload the image and colour stay; a colour given still wins.
  PaintedHost painted({200, 120, -1, BORDER_ROUNDED, BG_STRETCH});
  painted.host().PaintSkin(halves, true, std::nullopt, -1);
  GpImage* image = painted.host().skin().skinImage();
  ASSERT_NE(image, nullptr);
  // With reload false, the new bytes are not loaded: the image pointer stays the same. kNoColour
  // keeps the averaged colour.
  painted.host().PaintSkin(SolidBmp(4, 4, 0), false, kNoColour, -1);
  EXPECT_EQ(painted.host().skin().skinImage(), image);
  EXPECT_EQ(painted.host().skin().skinColour(), RGB(127, 0, 127));
  // A real colour given without reload still replaces the skin colour.
  painted.host().PaintSkin({}, false, kSkin, -1);
  EXPECT_EQ(painted.host().skin().skinColour(), kSkin);
}

// Each sample is compared with a tolerance, using ArgbNear, because the fade bands and scaling
// blend colours.
TEST(PaintSkin, BackgroundModesPlaceTheImage) {
  StartGdiplus();
  const Bytes blue = SolidBmp(40, 30, kImageBlue);
  const std::uint32_t image = ArgbFromColour(kImageBlue, 255);
  const std::uint32_t skin = ArgbFromColour(kSkin, 255);
  struct Sample {
    int x, y;
    std::uint32_t argb;
  };
  struct Case {
    const char* name;
    int mode;
    std::vector<Sample> samples;
  };
  const Case cases[] = {
      // Own size at (5, 5): up to (44, 34); the bands start 20 and 15 pixels
      // before its right and bottom edges.
      {"natural", BG_NATURAL, {{7, 7, image}, {20, 15, image}, {100, 60, skin}, {60, 10, skin}}},
      {"stretch", BG_STRETCH, {{7, 7, image}, {100, 60, image}, {190, 110, image}}},
      // Centred at (80, 45); the bands leave (85..105, 59..65) untouched.
      {"centre", BG_CENTRE, {{100, 62, image}, {10, 10, skin}, {190, 110, skin}}},
      {"mode 3: the colour alone", 3, {{7, 7, skin}, {100, 60, skin}}},
  };
  for (const Case& c : cases) {
    // Sizes 200 x 120, opaque, rounded; the fifth option chooses the background mode.
    PaintedHost painted({200, 120, -1, BORDER_ROUNDED, c.mode});
    painted.host().PaintSkin(blue, true, kSkin, -1);
    for (const Sample& s : c.samples) {
      EXPECT_TRUE(ArgbNear(painted.Buffer(s.x, s.y), s.argb))
          << c.name << " at (" << s.x << ", " << s.y << "): " << std::hex << painted.Buffer(s.x, s.y);
    }
  }

  // Natural mode fades the image's right edge into the skin colour.
  PaintedHost natural({200, 120, -1, BORDER_ROUNDED, BG_NATURAL});
  // A green skin colour tells the fade apart from the blue image. At x 44, the image's last
  // column, green outweighs blue, yet blue is not gone.
  natural.host().PaintSkin(blue, true, RGB(0, 255, 0), -1);
  const std::uint32_t edge = natural.Buffer(44, 10);
  EXPECT_GT(GreenOf(edge), BlueOf(edge)) << std::hex << edge;
  EXPECT_GT(BlueOf(edge), 0) << "still some of the image";
}

TEST(PaintSkin, ACentredImageLargerThanTheWindowIsDrawnAtANegativePosition) {
  StartGdiplus();
  // 300 x 200, its colour telling where each pixel came from.
  const Bytes large = BmpPicture(300, 200, [](int x, int y) { return RGB(x & 0xFF, y & 0xFF, 0x80); });
  // Centre mode with a 300 x 200 image on a 200 x 120 window gives the position ((200 - 300) / 2,
  // (120 - 200) / 2).
  PaintedHost painted({200, 120, -1, BORDER_ROUNDED, BG_CENTRE});
  painted.host().PaintSkin(large, true, kSkin, -1);
  // Drawn from (-50, -40): the window's (100, 62) shows the image's (150, 102).
  EXPECT_TRUE(ArgbNear(painted.Buffer(100, 62), ArgbFromColour(RGB(150, 102, 0x80), 255)))
      << std::hex << painted.Buffer(100, 62);
}

TEST(PaintSkin, ATranslucentSkinWithAnImageCarriesTheWindowAlphaEverywhere) {
  StartGdiplus();
  // Window alpha 128 with a blue 40 x 30 image in natural mode.
  PaintedHost painted({200, 120, 128, BORDER_ROUNDED, BG_NATURAL});
  painted.host().PaintSkin(SolidBmp(40, 30, kImageBlue), true, kSkin, -1);
  // Both the image at (10, 10) and the skin colour at (100, 60) come out premultiplied by 128: the
  // alpha pass covers the whole skin, not only the colour fill.
  EXPECT_TRUE(ArgbNear(painted.Buffer(10, 10), Premultiplied(kImageBlue, 128))) << std::hex << painted.Buffer(10, 10);
  EXPECT_TRUE(ArgbNear(painted.Buffer(100, 60), Premultiplied(kSkin, 128))) << std::hex << painted.Buffer(100, 60);
  EXPECT_TRUE(ArgbNear(painted.Buffer(190, 100), Premultiplied(kSkin, 128)));
  EXPECT_NEAR(AlphaOf(painted.Buffer(5, 60)), 60, 3) << "the rings are drawn after the alpha pass, at their own alpha";
}

// The framed picture's blue centre lies at (10, 10)-(30, 20), the same rectangle given as the
// nine-grid below.
TEST(PaintSkin, APlainBorderDrawsTheImageAloneAtItsOwnSizeOrAsANineGrid) {
  StartGdiplus();
  // 40 x 30: a 10-pixel red frame round a blue centre.
  const Bytes framed = BmpPicture(40, 30, [](int x, int y) {
    return x >= 10 && x < 30 && y >= 10 && y < 20 ? RGB(0, 0, 255) : RGB(255, 0, 0);
  });
  const std::uint32_t red = 0xFFFF0000, blue = 0xFF0000FF;

  PaintedHost own({200, 120, 200, BORDER_PLAIN, BG_STRETCH});
  own.host().PaintSkin(framed, true, kSkin, -1);
  // A plain border with stretch mode still draws at the image's own size; the mode is ignored.
  EXPECT_EQ(own.Buffer(0, 0), red) << "at (0, 0), not at (5, 5), and not at the window alpha";
  EXPECT_EQ(own.Buffer(15, 15), blue);
  EXPECT_EQ(own.Buffer(45, 15), 0u) << "nothing outside the image";
  EXPECT_EQ(own.Buffer(100, 60), 0u);
  EXPECT_EQ(own.host().surfaces().clientRegion(), nullptr) << "no client clip";
  EXPECT_EQ(RegionOf(own.window()).kind, ERROR);

  // The nine-grid rectangle marks the blue centre. The red frame becomes the fixed borders, and
  // the centre is stretched.
  AttachOptions nineGrid;
  nineGrid.nineGrid = RECT{10, 10, 30, 20};
  PaintedHost grid({200, 120, -1, BORDER_PLAIN, BG_NATURAL}, nineGrid);
  grid.host().PaintSkin(framed, true, kSkin, -1);
  EXPECT_EQ(grid.Buffer(4, 4), red);
  // The bottom-right corner of the window shows the picture's red corner: corners keep their size
  // and sit at the window's edges.
  EXPECT_EQ(grid.Buffer(195, 115), red);
  EXPECT_EQ(grid.Buffer(100, 60), blue) << "the centre stretched over the window";
  // The top band stretches sideways only, so the middle of the top edge is still red.
  EXPECT_EQ(grid.Buffer(100, 4), red);
}

TEST(PaintSkin, TheClientClipIsReplacedOnEveryPaintUnlessTheBorderIsPlain) {
  StartGdiplus();
  PaintedHost painted({200, 120, -1, BORDER_ROUNDED});
  painted.host().PaintSkin({}, true, kSkin, -1);
  ASSERT_NE(painted.host().surfaces().clientRegion(), nullptr);
  // CreateRoundRectRgn(7, 7, 194, 114, 3, 3): a round-rectangle region
  // leaves out its right and bottom edge.
  const RECT bounds = BoundsOf(painted.host().surfaces().clientRegion(), painted.host().surfaces().bufferGraphics());
  EXPECT_EQ(bounds.left, 7);
  EXPECT_EQ(bounds.top, 7);
  EXPECT_EQ(bounds.right, 193);
  EXPECT_EQ(bounds.bottom, 113);

  // The pointer is kept to show that a plain paint neither frees nor replaces the region.
  GpRegion* before = painted.host().surfaces().clientRegion();
  painted.host().BorderStyle(BORDER_PLAIN);
  painted.host().PaintSkin({}, false, kSkin, -1);
  EXPECT_EQ(painted.host().surfaces().clientRegion(), before) << "a plain border keeps the old clip";
}

TEST(PaintSkin, ElementsAreDrawnAtTheirTargetAlphaOverTheCacheWhichHoldsTheSkinAlone) {
  StartGdiplus();
  PaintedHost painted({200, 120, -1, BORDER_ROUNDED});
  ElementLog log;
  // Four elements: one in mid-fade, one overlapping the left edge, a hidden one and a child of the
  // hidden one.
  RecordingElement fading("fading", &log), edge("edge", &log), hidden("hidden", &log), child("child", &log);
  ASSERT_NE(fading.Create(painted.host(), RectF{50, 40, 20, 20}, ELEM_LABEL, 1), nullptr);
  ASSERT_NE(edge.Create(painted.host(), RectF{0, 70, 20, 20}, ELEM_LABEL, 1), nullptr);
  // Created with a last argument of 0, which the checks below show leaves it, and so its child,
  // undrawn.
  ASSERT_NE(hidden.Create(painted.host(), RectF{100, 40, 40, 40}, ELEM_LABEL, 0), nullptr);
  ASSERT_NE(child.Create(&hidden, RectF{110, 50, 10, 10}, ELEM_LABEL, 1), nullptr);
  for (RecordingElement* e : {&fading, &edge, &hidden, &child}) GdipGraphicsClear(e->graphics.get(), 0xFFFF0000);
  fading.alpha = 0;  // in the middle of a fade: drawn at its maxAlpha all the same

  painted.host().PaintSkin({}, true, kSkin, -1);
  const std::uint32_t skin = ArgbFromColour(kSkin, 255);
  EXPECT_EQ(painted.Buffer(60, 50), 0xFFFF0000u);
  EXPECT_EQ(painted.Cache(60, 50), skin) << "the cache holds no element";
  EXPECT_EQ(painted.Buffer(115, 55), skin) << "a hidden element hides its children";
  EXPECT_EQ(painted.Buffer(10, 80), 0xFFFF0000u);
  // x 6 is outside the client clip, so the buffer shows what the cache holds there, not the
  // element's red.
  EXPECT_EQ(painted.Buffer(6, 80), painted.Cache(6, 80)) << "elements are clipped to the client area from x 7";
  EXPECT_EQ(painted.Buffer(7, 80), 0xFFFF0000u);
  // The chain is destroyed through the host before the stack elements go out of scope.
  DestroyElementChain(painted.host().FirstTopLevel());
}

TEST(PaintSkin, TheBackgroundDrawnHookRunsWhileBusyWithinTheSkinClipBeforeTheFrame) {
  StartGdiplus();
  PaintedHost painted({200, 120, -1, BORDER_ROUNDED});
  UIHost& host = painted.host();
  struct Seen {
    int calls = 0;
    HWND window = nullptr;
    GpGraphics* graphics = nullptr;
    int width = 0, height = 0;
    bool busy = false;
  } seen;
  // The hook records what it was given and whether the host was busy, then clears the graphics,
  // which the skin clip limits.
  host.SetBackgroundDrawnHandler([&seen, &host](HWND window, GpGraphics* graphics, int width, int height) {
    seen = Seen{seen.calls + 1, window, graphics, width, height, host.Busy()};
    GdipGraphicsClear(graphics, 0xFF00FF00);                  // fills the clip
    // Replacing the hook from inside itself leaves exactly one call.
    host.SetBackgroundDrawnHandler(BackgroundDrawnHandler());  // a hook may replace itself while it runs
  });
  host.PaintSkin({}, true, kSkin, -1);
  EXPECT_EQ(seen.calls, 1);
  EXPECT_EQ(seen.window, painted.window());
  EXPECT_EQ(seen.graphics, host.surfaces().bufferGraphics());
  EXPECT_EQ(seen.width, 200);
  EXPECT_EQ(seen.height, 120);
  EXPECT_TRUE(seen.busy);
  EXPECT_FALSE(host.Busy()) << "not busy once painted";
  EXPECT_EQ(painted.Buffer(100, 60), 0xFF00FF00u);
  EXPECT_EQ(painted.Cache(100, 60), 0xFF00FF00u) << "the hook's drawing is part of the background";
  EXPECT_EQ(painted.Buffer(3, 60), 0u) << "outside the skin clip";
  EXPECT_NE(painted.Buffer(6, 60), 0xFF00FF00u) << "the frame lines are drawn over it";
}

// Gives the window the stock error icon as its small icon, so a paint with the icon flag has
// something to draw.
void SetSmallIcon(HWND window) {
  SendMessageA(window, WM_SETICON, ICON_SMALL,
               reinterpret_cast<LPARAM>(LoadIconA(nullptr, reinterpret_cast<LPCSTR>(IDI_ERROR))));
}

TEST(PaintSkin, TheWindowIconOnlyWithItsFrameFlag) {
  StartGdiplus();
  const std::uint32_t skin = ArgbFromColour(kSkin, 255);
  for (bool withIcon : {false, true}) {
    AttachOptions frame;
    frame.frameFlags = withIcon ? FRAME_ICON : 0;
    PaintedHost painted({200, 120, -1, BORDER_ROUNDED}, frame);
    SetSmallIcon(painted.window());
    painted.host().PaintSkin({}, true, kSkin, -1);
    // Counts the pixels in the 16 x 16 box at (11, 11) that differ from the skin colour. More than
    // 30 of the 256 is enough to find the icon despite its transparent parts.
    int changed = 0;
    for (int y = 11; y < 27; ++y)
      for (int x = 11; x < 27; ++x) changed += painted.Buffer(x, y) != skin;
    if (withIcon) {
      EXPECT_GT(changed, 30) << "the icon's 16 x 16 at (11, 11)";
      EXPECT_EQ(painted.Buffer(30, 30), skin);
      EXPECT_NE(painted.Cache(18, 18), skin) << "the icon is part of the background";
    } else {
      EXPECT_EQ(changed, 0);
    }
  }
}

// This presenter only counts layered pushes and reports success, so the tests can read the count.
int layeredPushes = 0;
BOOL CountingPresenter(HWND, HDC, HostSize) {
  ++layeredPushes;
  return TRUE;
}

TEST(PaintSkin, FadeModeZeroPresentsOneStartsTheFadeInOthersPresentNothing) {
  StartGdiplus();
  // The previous presenter is restored after the loop.
  const LayeredPresenter previous = SetLayeredPresenter(&CountingPresenter);
  struct Case {
    int fadeMode;
    int pushes;
    bool busyAfter;
  };
  // Fade mode 0 pushes once. Mode 1 starts the fade: the host is busy, the level is 0 and a timer
  // exists. Modes -1 and 2 push nothing and leave the host idle.
  const Case cases[] = {{0, 1, false}, {-1, 0, false}, {2, 0, false}, {1, 0, true}};
  for (const Case& c : cases) {
    PaintedHost painted({200, 120, 200, BORDER_ROUNDED});
    UIHost& host = painted.host();
    // A fade-in run to its end leaves the level at 255.
    StartFadeIn(host);
    FinishFadeIn(host);
    ASSERT_FALSE(host.Busy());
    ASSERT_EQ(host.surfaces().fadeInAlpha(), 255);
    layeredPushes = 0;
    // Each host is translucent (alpha 200), so a present goes through the counting presenter.
    EXPECT_EQ(host.PaintSkin({}, true, kSkin, c.fadeMode), 1);
    EXPECT_EQ(layeredPushes, c.pushes) << "fade mode " << c.fadeMode;
    EXPECT_EQ(host.Busy(), c.busyAfter) << "fade mode " << c.fadeMode;
    EXPECT_EQ(host.surfaces().fadeInAlpha(), c.fadeMode == 1 ? 0 : 255) << "fade mode " << c.fadeMode;
    // The fade-in timer, named by the host, exists only for fade mode 1.
    EXPECT_EQ(KillTimer(painted.window(), host.FadeInTimerId()) != FALSE, c.fadeMode == 1)
        << "fade mode " << c.fadeMode;
    FinishFadeIn(host);
  }
  SetLayeredPresenter(previous);
}

TEST(PaintSkin, TheFadeInStartsFromWhatTheWindowShowedAndTicksWithTheHostsId) {
  StartGdiplus();
  PaintedHost painted({200, 120, 200, BORDER_ROUNDED});
  UIHost& host = painted.host();
  std::vector<RecordedMessage> timers;
  // Each tick is recorded and its timer killed, so at most one WM_TIMER arrives.
  painted.fixture().SetHandler([&timers, &host](UINT message, WPARAM wParam, LPARAM, LRESULT& result) {
    if (message != WM_TIMER) return false;
    timers.push_back({message, wParam, 0});
    KillTimer(host.Window(), wParam);
    result = 0;
    return true;
  });
  // A red skin without a fade, so the host has no animation surface yet.
  host.PaintSkin({}, true, RGB(255, 0, 0), -1);
  const std::uint32_t before = painted.Buffer(100, 60);
  EXPECT_EQ(host.surfaces().animDC(), nullptr);

  // A green skin with fade mode 1. The animation surface keeps the red picture while the buffer
  // already holds the green one at alpha 200.
  host.PaintSkin({}, false, RGB(0, 255, 0), 1);
  EXPECT_TRUE(host.Busy());
  ASSERT_NE(host.surfaces().animDC(), nullptr) << "a translucent host blends on a surface of its own";
  GdiFlush();
  EXPECT_EQ(host.surfaces().anim().Pixel(100, 60), before) << "the surface holds the previous picture";
  EXPECT_TRUE(ArgbNear(painted.Buffer(100, 60), Premultiplied(RGB(0, 255, 0), 200))) << "the buffer the new one";

  // The loop pumps for up to five seconds, waiting for the first tick.
  const DWORD deadline = GetTickCount() + 5000;
  while (timers.empty() && GetTickCount() < deadline) {
    painted.fixture().Pump();
    Sleep(5);
  }
  // The tick's id is the host's own address.
  EXPECT_TRUE(MatchesSequence(timers, {Exactly(WM_TIMER, reinterpret_cast<UINT_PTR>(&host), 0)}));
  FinishFadeIn(host);

  // An opaque host blends onto its window: no surface of its own.
  PaintedHost opaque({200, 120, -1, BORDER_ROUNDED});
  opaque.host().PaintSkin({}, true, kSkin, 1);
  EXPECT_EQ(opaque.host().surfaces().animDC(), nullptr);
  EXPECT_TRUE(opaque.host().Busy());
  // The opaque host's timer is killed by the same id, the host's address, before the fade is
  // ended.
  KillTimer(opaque.window(), reinterpret_cast<UINT_PTR>(&opaque.host()));
  FinishFadeIn(opaque.host());
}

TEST(PaintSkin, ASkinSourceLendsItsImageAndColourOnlyWhileItIsAHostedWindow) {
  StartGdiplus();
  const COLORREF lenderColour = RGB(0, 200, 0);
  const COLORREF ownColour = RGB(200, 0, 200);
  // The lender paints a red image with a green colour in stretch mode, so its image fills the
  // centre.
  auto lender = std::make_unique<PaintedHost>(PaintedHostOptions{200, 120, -1, BORDER_ROUNDED, BG_STRETCH});
  lender->host().PaintSkin(SolidBmp(8, 8, RGB(255, 0, 0)), true, lenderColour, -1);

  const PaintedHostOptions stretched{200, 120, -1, BORDER_ROUNDED, BG_STRETCH};
  AttachOptions borrowing;
  borrowing.skinSource = lender->window();
  PaintedHost borrower(stretched, borrowing);
  // The borrower passes a blue image and its own colour. Both are overridden while the lender's
  // window is hosted.
  borrower.host().PaintSkin(SolidBmp(8, 8, RGB(0, 0, 255)), true, ownColour, -1);
  EXPECT_EQ(borrower.host().skin().skinColour(), lenderColour);
  EXPECT_EQ(borrower.Buffer(100, 60), 0xFFFF0000u) << "the lender's image";

  // A host borrowing from the borrower shows the first lender's image too.
  borrowing.skinSource = borrower.window();
  PaintedHost second(stretched, borrowing);
  second.host().PaintSkin({}, true, kSkin, -1);
  EXPECT_EQ(second.Buffer(100, 60), 0xFFFF0000u);

  // A lender whose window is no longer hosted lends nothing.
  RemovePropA(lender->window(), kHostWindowProperty);
  borrower.host().PaintSkin({}, false, ownColour, -1);
  EXPECT_EQ(borrower.host().skin().skinColour(), ownColour);
  EXPECT_EQ(borrower.Buffer(100, 60), ArgbFromColour(ownColour, 255)) << "no image of its own was loaded meanwhile";
  // The property is put back before the lender is destroyed.
  SetPropA(lender->window(), kHostWindowProperty, &lender->host());

  // The lender goes, its image with it: the borrower never draws it again.
  lender.reset();
  // With the lender gone, the borrower loads its blue image.
  borrower.host().PaintSkin(SolidBmp(8, 8, RGB(0, 0, 255)), true, ownColour, -1);
  EXPECT_EQ(borrower.Buffer(100, 60), 0xFF0000FFu) << "its own image now";
  // The second host follows its source to the borrower. Since the borrower now lends its own
  // image, the second shows blue.
  EXPECT_EQ(second.host().PaintSkin({}, false, kSkin, -1), 1);
  EXPECT_EQ(second.Buffer(100, 60), 0xFF0000FFu) << "the chain ends at the borrower";
}

TEST(PaintSkin, TwoHostsLendingToEachOtherEndTheWalk) {
  StartGdiplus();
  // Each names the other's window as its source; the first names a window
  // not hosted yet when it attaches.
  HostTestWindow firstWindow(WS_POPUP, 0, 0, 0, 200, 120);
  HostTestWindow secondWindow(WS_POPUP, 0, 0, 0, 200, 120);
  const auto lendingFrom = [](HWND source) {
    AttachOptions options;
    options.frameFlags = 0;
    options.blur = false;
    options.skinSource = source;
    return options;
  };
  UIHost first, second;
  ASSERT_TRUE(first.Attach(firstWindow.get(), lendingFrom(secondWindow.get())));
  ASSERT_TRUE(second.Attach(secondWindow.get(), lendingFrom(firstWindow.get())));
  // A paint with each host naming the other as its source still returns 1, instead of walking the
  // loop for ever. SkinLender then resolves each host to the other.
  EXPECT_EQ(first.PaintSkin({}, false, kSkin, -1), 1);
  EXPECT_EQ(SkinLender(first), &second);
  EXPECT_EQ(SkinLender(second), &first);
}

}  // namespace
