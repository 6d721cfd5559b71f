// Caption buttons on a test host: how they are created, the sprite cell
// each look draws, the fade of each event's look as a recorded sequence,
// what a click posts to the window, and the caption layout.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "skin/element/element_messages.h"
#include "skin/elements/caption_button.h"
#include "skin/elements/ui_label.h"
#include "skin/host/attach_rules.h"
#include "skin/host/ui_host.h"
#include "skin/platform/module_values.h"
#include "tests/skin/support/element_pixels.h"
#include "tests/skin/support/element_test_host.h"
#include "tests/skin/support/test_canvas.h"
#include "tests/support/message_sequence.h"

namespace {

// The button's look: its ground near the top left corner (the hover and
// pressed cells have a coloured ground there; the normal ones are clear),
// and whether it shows white glyph pixels.
struct Look {
  // This is the ARGB pixel at (3, 3), sampled by LookOf.
  std::uint32_t ground;
  bool whiteGlyph;
};
// This scans the whole bitmap for an opaque, near-white pixel and pairs the result with the ground
// pixel at (3, 3).
Look LookOf(CaptionButton& button) {
  const bool white = FindPixels(button.bitmap.get(), [](std::uint32_t argb) {
                       return AlphaOf(argb) > 200 && RgbNear(argb, 0xFFFFFF, 8);
                     }).found;
  return Look{BitmapPixel(button.bitmap.get(), 3, 3), white};
}

// These tell the hover and pressed grounds apart: the minimise button's ground must be bluish and
// the close button's reddish, each by a margin of more than 60 in one channel over the other.
bool Bluish(std::uint32_t argb) { return AlphaOf(argb) > 200 && BlueOf(argb) > RedOf(argb) + 60; }
bool Reddish(std::uint32_t argb) { return AlphaOf(argb) > 200 && RedOf(argb) > BlueOf(argb) + 60; }

TEST(CaptionButton, IsANonFocusableElementThatTakesTheLeftPress) {
  ElementTestHost fixture;
  CaptionButton button;
  // The arguments are host, x, y, width, height and kind.
  ASSERT_NE(button.Create(fixture.host(), 100, 7, 39, 19, FRAME_CLOSE), nullptr);
  EXPECT_EQ(button.type, ELEM_CAPTION_BUTTON);
  EXPECT_EQ(button.Kind(), FRAME_CLOSE);
  EXPECT_EQ(button.focusable, 0);
  EXPECT_EQ(button.visible, 1) << "visible unless told otherwise";
  EXPECT_EQ(button.fadeInterval, 60);
  EXPECT_EQ(button.cursor, nullptr);
  EXPECT_EQ(button.rect, (RectF{100, 7, 39, 19}));
  EXPECT_EQ(button.state, STATE_NORMAL);

  // The button answers UIM_QUERYPRESS with 0, while every message in the loop below gets -1.
  EXPECT_EQ(ElementSend(&button, UIM_QUERYPRESS, 0, 0), 0);
  // (The click, which posts to the window, has a test of its own.)
  for (UINT message : {UIM_MOUSEENTER, UIM_MOUSELEAVE, static_cast<UINT>(WM_TIMER), UIM_SETFOCUS, UIM_RESIZED})
    EXPECT_EQ(ElementSend(&button, message, 0, 0), -1) << message;
  fixture.Pump();

  CaptionButton hidden;
  // The trailing 0 creates the button hidden.
  ASSERT_NE(hidden.Create(fixture.host(), 0, 7, 28, 19, FRAME_MINIMIZE, 0), nullptr);
  EXPECT_EQ(hidden.visible, 0);

  // Destroy resets the kind to 0 and the state to STATE_NORMAL.
  button.Destroy();
  EXPECT_EQ(button.Kind(), 0u) << "destroyed: kind and state reset";
  EXPECT_EQ(button.state, STATE_NORMAL);
}

TEST(CaptionButton, EachStateDrawsItsSpriteCell) {
  // The sprite must be present in the module, or no cell can be drawn.
  ASSERT_TRUE(CaptionSprite()) << "the module's sprite";
  ElementTestHost fixture;
  CaptionButton close, minimise;
  close.Create(fixture.host(), 100, 7, 39, 19, FRAME_CLOSE);
  minimise.Create(fixture.host(), 60, 7, 28, 19, FRAME_MINIMIZE);

  for (CaptionButton* button : {&close, &minimise}) {
    const Look normal = LookOf(*button);
    EXPECT_EQ(AlphaOf(normal.ground), 0) << button->Kind() << ": the normal cell has a clear ground";
    EXPECT_TRUE(normal.whiteGlyph) << button->Kind();

    // DrawState paints the cell of the given state into the button's bitmap, and LookOf then reads
    // that bitmap.
    button->DrawState(STATE_HOVER);
    const Look hover = LookOf(*button);
    EXPECT_TRUE(button == &close ? Reddish(hover.ground) : Bluish(hover.ground)) << std::hex << hover.ground;
    EXPECT_TRUE(hover.whiteGlyph);
    button->DrawState(STATE_PRESSED);
    const Look pressed = LookOf(*button);
    EXPECT_TRUE(button == &close ? Reddish(pressed.ground) : Bluish(pressed.ground)) << std::hex << pressed.ground;
    // Pressed must be darker than hover, compared by the sum of R, G and B at the ground pixel.
    EXPECT_LT(RedOf(pressed.ground) + GreenOf(pressed.ground) + BlueOf(pressed.ground),
              RedOf(hover.ground) + GreenOf(hover.ground) + BlueOf(hover.ground))
        << "pressed is darker";

    // Focused and disabled show the normal cell.
    for (int state : {STATE_FOCUSED, STATE_DISABLED}) {
      button->DrawState(state);
      EXPECT_EQ(AlphaOf(LookOf(*button).ground), 0) << state;
      // The state is stored as asked, even though the cell drawn is the normal one.
      EXPECT_EQ(button->state, state);
    }
  }

  // A kind without a cell leaves the button blank.
  CaptionButton odd;
  // FRAME_TITLE has no sprite cell, so no pixel of the bitmap is drawn.
  odd.Create(fixture.host(), 10, 7, 28, 19, FRAME_TITLE);
  EXPECT_FALSE(FindPixels(odd.bitmap.get(), Drawn).found);
  fixture.Pump();
}

TEST(CaptionButton, AMaximiseButtonShowsTheRestoreLookWhileTheWindowIsMaximised) {
  // The window is shown because maximising and restoring below need a shown window.
  ElementTestHostOptions options;
  options.show = true;
  ElementTestHost fixture(options);
  CaptionButton maximise;
  maximise.Create(fixture.host(), 100, 7, 28, 19, FRAME_MAXIMIZE);
  // This captures all 28 by 19 pixels, so any change of glyph shows up in the comparison.
  const auto glyphs = [&maximise] {
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < 19; ++y)
      for (int x = 0; x < 28; ++x) pixels.push_back(BitmapPixel(maximise.bitmap.get(), x, y));
    return pixels;
  };
  const auto restored = glyphs();
  ShowWindow(fixture.window(), SW_SHOWMAXIMIZED);
  // The zoom is asserted first, so the differing glyph below really comes from the maximised
  // state.
  ASSERT_TRUE(IsZoomed(fixture.window()));
  // The window-based lookup reads the zoom state and gives the restore cell at 207, the same cell
  // the table gives for maximised.
  EXPECT_EQ(CaptionSpriteCell(fixture.window(), FRAME_MAXIMIZE, STATE_NORMAL), (RectF{207, 2, 28, 18}));
  // UIN_PAINT redraws the bitmap from the cell for the window's current state.
  ElementSend(&maximise, UIN_PAINT, 0, 0);
  EXPECT_NE(glyphs(), restored) << "the restore glyph";
  ShowWindow(fixture.window(), SW_RESTORE);
  EXPECT_EQ(CaptionSpriteCell(fixture.window(), FRAME_MAXIMIZE, STATE_NORMAL), (RectF{120, 2, 28, 18}));
  ElementSend(&maximise, UIN_PAINT, 0, 0);
  EXPECT_EQ(glyphs(), restored);
  ShowWindow(fixture.window(), SW_HIDE);
  fixture.Pump();
}

// A test host that lets the buttons' fade timers run: each WM_TIMER goes to
// the element it names, as the host's window procedure sends it, and the
// window's messages that matter to a caption look are recorded in order.
struct FadingHost {
  // WM_TIMER is recorded and then passed to the host's element timer with the id from wParam. The
  // button's alpha after each tick is kept. Invalidate messages are recorded, but returning false
  // lets the fixture still handle them.
  FadingHost() {
    fixture.SetHandler([this](UINT message, WPARAM wParam, LPARAM, LRESULT& result) {
      if (message == WM_TIMER) {
        recorded.push_back({message, wParam, 0});
        fixture.host().OnElementTimer(wParam, 0);
        // The button is null until RunFade sets it, so ticks before then add no alpha.
        if (button) alphas.push_back(button->alpha);
        result = 0;
        return true;
      }
      if (message == HostMessages().invalidate) recorded.push_back({message, wParam, 0});
      return false;  // the fixture takes the rectangle out of the host's table
    });
  }
  // Handles the window's messages until the fade timer of button is gone.
  void RunFade(CaptionButton& faded) {
    button = &faded;
    const DWORD deadline = GetTickCount() + 5000;
    while (faded.alpha < faded.maxAlpha && GetTickCount() < deadline) {
      fixture.Pump();
      Sleep(5);
    }
    fixture.Pump();
  }
  // Take also clears alphas, so the next RunFade collects only its own ticks.
  std::vector<RecordedMessage> Take() {
    std::vector<RecordedMessage> taken;
    taken.swap(recorded);
    alphas.clear();
    return taken;
  }

  ElementTestHost fixture;
  CaptionButton* button = nullptr;
  std::vector<RecordedMessage> recorded;
  std::vector<int> alphas;
};

// Each tick adds 51, so a fade from 0 takes five ticks to reach 255. Enter starts at 102 and needs
// three ticks; press and release start at 153 and need two.
TEST(CaptionButton, EachEventFadesItsLookInFromItsStartLevel) {
  FadingHost host;
  CaptionButton button;
  ASSERT_NE(button.Create(host.fixture.host(), 100, 7, 28, 19, FRAME_MINIMIZE), nullptr);
  EXPECT_EQ(button.alpha, 0) << "the first paint fades in from 0";
  // The fade timer's id is the element's Id(), which is carried in the WM_TIMER wParam.
  const auto tick = Exactly(WM_TIMER, button.Id(), 0);
  const ExpectedMessage repair{HostMessages().invalidate, REPAINT_QUEUED, 0, kCheckWParam};

  struct Case {
    const char* name;
    UINT message;
    int state;
    int startAlpha;
    std::vector<int> ticks;
  };
  const Case cases[] = {
      {"first paint", 0, STATE_NORMAL, 0, {51, 102, 153, 204, 255}},
      {"enter", UIM_MOUSEENTER, STATE_HOVER, 102, {153, 204, 255}},
      {"press", WM_LBUTTONDOWN, STATE_PRESSED, 153, {204, 255}},
      {"release", WM_LBUTTONUP, STATE_HOVER, 153, {204, 255}},
      {"leave", UIM_MOUSELEAVE, STATE_NORMAL, 0, {51, 102, 153, 204, 255}},
      {"paint", UIN_PAINT, STATE_NORMAL, 0, {51, 102, 153, 204, 255}},
  };
  for (const Case& c : cases) {
    // The first case sends nothing and checks the fade that Create started. Skipping Take keeps
    // that fade's opening repair in the recording.
    if (c.message != 0) {
      host.Take();
      ElementSend(&button, c.message, 0, 0);
    }
    EXPECT_EQ(button.state, c.state) << c.name;
    EXPECT_EQ(button.alpha, c.startAlpha) << c.name;
    // While the fade runs, the old look is kept so it can be drawn fading out under the new one.
    EXPECT_NE(button.previousImage, nullptr) << c.name << ": the old look fades out";
    host.RunFade(button);
    EXPECT_EQ(host.alphas, c.ticks) << c.name;
    // The new look is repaired at once, then once after every tick; the
    // tick that reaches the top stops the timer.
    std::vector<ExpectedMessage> expected{repair};
    for (std::size_t i = 0; i < c.ticks.size(); ++i) {
      expected.push_back(tick);
      expected.push_back(repair);
    }
    EXPECT_TRUE(MatchesSequence(host.Take(), expected)) << c.name;
    EXPECT_EQ(button.previousImage, nullptr) << c.name;
    // KillTimer fails here because the last tick already removed the timer.
    EXPECT_FALSE(KillTimer(host.fixture.window(), button.Id())) << c.name << ": the timer is gone";
  }

  // The click and a repeated state change nothing of the look.
  for (UINT message : {UIM_CLICK, UIM_MOUSELEAVE}) {
    ElementSend(&button, message, 0, 0);
    EXPECT_EQ(button.state, STATE_NORMAL);
    EXPECT_EQ(button.alpha, 255) << message;
  }
  host.fixture.Pump();
  // The click and the repeated leave request no repair, so the recording stays empty.
  EXPECT_TRUE(MatchesSequence(host.Take(), {}));
}

TEST(CaptionButton, ANewLookBeforeTheFadeEndsStartsItsOwnFadeFromWhatTheBitmapShowed) {
  FadingHost host;
  CaptionButton button;
  button.Create(host.fixture.host(), 100, 7, 28, 19, FRAME_MINIMIZE);
  host.RunFade(button);
  host.Take();
  // After a full fade, entering starts the hover fade at 102.
  ElementSend(&button, UIM_MOUSEENTER, 0, 0);
  ASSERT_EQ(button.alpha, 102);
  const std::uint32_t hoverGround = BitmapPixel(button.bitmap.get(), 3, 3);
  ElementSend(&button, UIM_MOUSELEAVE, 0, 0);
  EXPECT_EQ(button.state, STATE_NORMAL);
  // Leaving at once resets alpha to the leave's start level of 0, instead of continuing from 102.
  EXPECT_EQ(button.alpha, 0);
  ASSERT_NE(button.previousImage, nullptr);
  // previousImage holds the half-faded hover bitmap as it was shown, so its ground equals the
  // pixel captured after the enter.
  EXPECT_EQ(PixelOf(button.previousImage.get(), 3, 3), hoverGround) << "the hover look fades out";
  host.RunFade(button);
  EXPECT_EQ(host.alphas, (std::vector<int>{51, 102, 153, 204, 255}));
}

// With fade effects off, alpha jumps to 255 and no previous image is kept.
TEST(CaptionButton, WithoutFadeEffectsEveryLookIsFullAtOnce) {
  ElementTestHostOptions options;
  options.fadeEffects = false;
  ElementTestHost fixture(options);
  CaptionButton button;
  button.Create(fixture.host(), 100, 7, 28, 19, FRAME_MINIMIZE);
  EXPECT_EQ(button.alpha, 255);
  ElementSend(&button, UIM_MOUSEENTER, 0, 0);
  EXPECT_EQ(button.alpha, 255);
  EXPECT_EQ(button.previousImage, nullptr);
  fixture.Pump();
}

// A test host recording what caption clicks post to its window, without
// letting the system act on it.
struct ClickedHost {
  // The window is shown so it can be maximised and minimised. WM_CLOSE and WM_SYSCOMMAND are
  // swallowed with result 0 only while recording; at all other times they pass through to the
  // window.
  ClickedHost() {
    ElementTestHostOptions options;
    options.show = true;
    fixture = std::make_unique<ElementTestHost>(options);
    fixture->SetHandler([this](UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
      if (!recording || (message != WM_CLOSE && message != WM_SYSCOMMAND)) return false;
      posted.push_back({message, wParam, lParam});
      result = 0;
      return true;
    });
  }
  // Pumping after the send lets the posted messages reach the handler before recording stops.
  std::vector<RecordedMessage> Click(CaptionButton& button) {
    posted.clear();
    recording = true;
    ElementSend(&button, UIM_CLICK, 0, 0);
    fixture->Pump();
    recording = false;
    return posted;
  }

  std::unique_ptr<ElementTestHost> fixture;
  bool recording = false;
  std::vector<RecordedMessage> posted;
};

TEST(CaptionButton, AClickPostsWhatTheSystemCaptionWould) {
  ClickedHost host;
  const HWND window = host.fixture->window();
  struct Case {
    const char* name;
    std::uint32_t kind;
    int show;  // SW_SHOWNORMAL, SW_SHOWMAXIMIZED or SW_SHOWMINIMIZED before the click
    bool disabled;
    std::vector<ExpectedMessage> posted;
  };
  const Case cases[] = {
      {"close", FRAME_CLOSE, SW_SHOWNORMAL, false, {Exactly(WM_CLOSE, 0, 0)}},
      {"maximise", FRAME_MAXIMIZE, SW_SHOWNORMAL, false, {Exactly(WM_SYSCOMMAND, SC_MAXIMIZE, 0)}},
      {"restore", FRAME_MAXIMIZE, SW_SHOWMAXIMIZED, false, {Exactly(WM_SYSCOMMAND, SC_RESTORE, 0)}},
      {"minimise", FRAME_MINIMIZE, SW_SHOWNORMAL, false, {Exactly(WM_SYSCOMMAND, SC_MINIMIZE, 0)}},
      {"minimise an iconic window", FRAME_MINIMIZE, SW_SHOWMINIMIZED, false, {}},
      {"custom: the host's click hook's business", FRAME_CUSTOM1, SW_SHOWNORMAL, false, {}},
      {"custom 4", FRAME_CUSTOM4, SW_SHOWMAXIMIZED, false, {}},
      {"disabled close", FRAME_CLOSE, SW_SHOWNORMAL, true, {}},
      {"disabled maximise", FRAME_MAXIMIZE, SW_SHOWNORMAL, true, {}},
  };
  for (const Case& c : cases) {
    CaptionButton button;
    ASSERT_NE(button.Create(host.fixture->host(), 100, 7, 28, 19, c.kind), nullptr) << c.name;
    if (c.disabled) button.Disabled(1);
    // The window state is set before the click, because the maximise and minimise actions depend
    // on it.
    ShowWindow(window, c.show);
    host.fixture->Pump();
    EXPECT_TRUE(MatchesSequence(host.Click(button), c.posted)) << c.name;
    // This restores the normal state so the next case starts from the same window.
    ShowWindow(window, SW_SHOWNORMAL);
    host.fixture->Pump();
  }
  ShowWindow(window, SW_HIDE);
}

TEST(CaptionButton, ARoutineBoundToTheClickStillRuns) {
  ClickedHost host;
  CaptionButton button;
  button.Create(host.fixture->host(), 100, 7, 39, 19, FRAME_CLOSE);
  int bound = 0;
  // The routine bound to UIM_CLICK runs once, and the button's own WM_CLOSE post still happens.
  button.Bind(UIM_CLICK, [&bound](ElementParent, UIElement*, UINT, WPARAM, LPARAM) { ++bound; });
  EXPECT_TRUE(MatchesSequence(host.Click(button), {Exactly(WM_CLOSE, 0, 0)}));
  EXPECT_EQ(bound, 1);
  ShowWindow(host.fixture->window(), SW_HIDE);
}

// A host attached with frameFlags, its caption then put back where attach
// first creates it: the title label at (0, 11), 0 wide, and the buttons at
// their provisional places (ProvisionalCaptionButtons), so the layout has
// something to move.
struct CaptionHost {
  // The title is moved back to (0, 11) with zero width and the buttons back to their provisional
  // x. Pump and ClearMessages then discard everything this setup caused, so the tests count only
  // what the layout itself sends.
  CaptionHost(int width, std::uint32_t flags) : fixture(Options(width, flags)) {
    const HostCaption& caption = fixture.host().caption();
    for (UIElement* element = fixture.host().FirstTopLevel(); element != nullptr; element = element->nextSibling) {
      if (caption.IsTitle(element)) element->Move(0, 11, 0, 18, 0);
    }
    const std::vector<CaptionButtonPlace> places = ProvisionalCaptionButtons(flags, width);
    // The loop is bounded by both counts, so a mismatch fails this check without indexing past
    // either list.
    EXPECT_EQ(caption.buttonCount(), places.size());
    for (std::size_t i = 0; i < places.size() && i < caption.buttonCount(); ++i)
      caption.buttons()[i]->Move(places[i].x, kCaptionButtonY, std::nullopt, std::nullopt, 0);
    fixture.Pump();
    fixture.ClearMessages();
  }
  static ElementTestHostOptions Options(int width, std::uint32_t flags) {
    ElementTestHostOptions options;
    options.width = width;
    options.skin.frameFlags = flags;
    return options;
  }
  ElementTestHost fixture;
};

// These are the same numbers as the pure PlaceCaption cases, placed at y 7 with height 19. The
// five-button case steps left by 28 each time: 355, 327, 299, 271, 243.
TEST(LayoutCaption, ButtonsStepLeftFromTheCornerAndTheTitleEndsAtTheLeftmost) {
  struct Case {
    const char* name;
    int width;
    std::uint32_t flags;
    std::vector<RectF> buttons;
    RectF title;  // empty: the title is not moved
  };
  const Case cases[] = {
      {"title and close", 320, FRAME_TITLE | FRAME_CLOSE, {{275, 7, 39, 19}}, {11, 11, 264, 18}},
      {"icon, title, close, maximise, minimise", 400, 31,
       {{355, 7, 39, 19}, {327, 7, 28, 19}, {299, 7, 28, 19}}, {29, 11, 270, 18}},
      {"maximise and minimise", 300, FRAME_MAXIMIZE | FRAME_MINIMIZE, {{267, 7, 28, 19}, {239, 7, 28, 19}}, {}},
      {"close and the four custom buttons", 400, FRAME_CLOSE | 480,
       {{355, 7, 39, 19}, {327, 7, 28, 19}, {299, 7, 28, 19}, {271, 7, 28, 19}, {243, 7, 28, 19}}, {}},
  };
  for (const Case& c : cases) {
    CaptionHost caption(c.width, c.flags);
    UIHost& host = caption.fixture.host();
    // Button positions are measured from this width, so a mismatch would make every rectangle
    // wrong.
    ASSERT_EQ(host.surfaces().size().width, c.width) << c.name;
    host.LayoutCaption();
    const HostCaption& parts = host.caption();
    ASSERT_EQ(parts.buttonCount(), c.buttons.size()) << c.name;
    for (std::size_t i = 0; i < c.buttons.size(); ++i)
      EXPECT_EQ(parts.buttons()[i]->rect, c.buttons[i]) << c.name << " button " << i;
    // A zero-width expected title marks the flag sets that have no title bit, so no title label
    // should exist.
    if (c.title.width > 0) {
      ASSERT_NE(parts.title(), nullptr) << c.name;
      EXPECT_EQ(parts.title()->rect, c.title) << c.name;
    } else {
      EXPECT_EQ(parts.title(), nullptr) << c.name << ": no title label is made";
    }
    // Each visible button asks for its old and new place to be repaired;
    // the title does not.
    EXPECT_EQ(caption.fixture.MessagesOf(HostMessages().repaintRects).size(), c.buttons.size()) << c.name;
  }
}

// With flags 0 the host has no caption parts and no top-level elements at all, so laying out and
// pumping must send no message.
TEST(LayoutCaption, FrameFlagsZeroMakeNoCaptionAndLayingOutMovesNothing) {
  CaptionHost caption(320, 0);
  UIHost& host = caption.fixture.host();
  EXPECT_EQ(host.caption().buttonCount(), 0u);
  EXPECT_EQ(host.caption().title(), nullptr);
  EXPECT_EQ(host.FirstTopLevel(), nullptr);
  host.LayoutCaption();
  caption.fixture.Pump();
  EXPECT_TRUE(caption.fixture.messages().empty());
}

TEST(LayoutCaption, PaintingTheSkinLaysTheCaptionOutAndDrawsTheButtons) {
  CaptionHost caption(400, 31);
  UIHost& host = caption.fixture.host();
  // The test expects a non-layered skin before painting the skin into the back buffer.
  ASSERT_FALSE(host.skin().layered());
  host.BorderStyle(BORDER_ROUNDED);
  // PaintSkin performs the caption layout itself, so no separate LayoutCaption call is made.
  host.PaintSkin({}, true, RGB(0, 0, 0), -1);
  EXPECT_EQ(host.caption().buttons()[0]->rect, (RectF{355, 7, 39, 19}));
  ASSERT_NE(host.caption().title(), nullptr);
  EXPECT_EQ(host.caption().title()->rect, (RectF{29, 11, 270, 18}));
  EXPECT_TRUE(caption.fixture.MessagesOf(HostMessages().repaintRects).size() == 3)
      << "sent while busy: the host drops them";
  // The close glyph's white centre in the back buffer.
  GdiFlush();
  // The close button is at x 355 and is 39 wide and 19 high, so (355 + 19, 7 + 9) is roughly its
  // centre.
  const std::uint32_t centre = host.surfaces().buffer().surface().Pixel(355 + 19, 7 + 9);
  EXPECT_GT(RedOf(centre), 200) << std::hex << centre;
  EXPECT_GT(BlueOf(centre), 200) << std::hex << centre;
}

}  // namespace
