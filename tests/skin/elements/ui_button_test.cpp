// The push button on a test host: access keys sent to the host, the look
// each event selects, where the caption lands, the focus frame, the
// automatic text colour, the font accessors and what the button releases.
#include <gtest/gtest.h>

#include <string>

#include "skin/element/element_messages.h"
#include "skin/elements/ui_button.h"
#include "skin/host/ui_host.h"
#include "skin/paint/colour.h"
#include "skin/platform/module_values.h"
#include "skin/text/fonts.h"
#include "tests/skin/support/element_pixels.h"
#include "tests/skin/support/element_test_host.h"

namespace {

// Paints the host's skin in one colour: the skin-without-elements the
// light/dark test reads.
void PaintCache(UIHost& host, COLORREF colour) {
  host.PaintSkin(Bytes{}, false, colour, -1);
  GdiFlush();
}

// A button that leaves its face transparent, so the only pixels drawn are
// the caption's and the focus frame's; it can also suppress the frame.
class BareButton : public UIButton {
 public:
  int DrawBackgroundHook(const PaintContext&, int) override { return 1; }
  int DrawContentHook(const PaintContext&, int, const RectF& captionRect) override {
    lastCaptionRect = captionRect;
    return contentAnswer;
  }
  int contentAnswer = 0;
  RectF lastCaptionRect;
};

constexpr ARGB kOpaqueRed = 0xFFFF0000;

TEST(UIButton, CaptionsRegisterTheirAccessKeysWithTheHost) {
  ElementTestHost fixture;
  UIButton button;
  ASSERT_NE(button.Create(fixture.host(), 10, 10, 70, 24, "是(&Y)"), nullptr);
  auto keys = fixture.MessagesOf(HostMessages().accessKey);
  ASSERT_EQ(keys.size(), 1u);
  EXPECT_EQ(keys[0].wParam, button.Id());
  EXPECT_EQ(keys[0].lParam, 'Y');

  struct Case {
    const char* caption;
    LPARAM key;
  };
  const Case cases[] = {
      {"确认", 0},        // no "&": the key registered before is removed
      {"取消&", 0},       // "&" last
      {"&Open", 'O'},
      {"是(&Y)", 'Y'},
  };
  for (const Case& c : cases) {
    fixture.ClearMessages();
    EXPECT_EQ(button.Caption(c.caption), c.caption);
    keys = fixture.MessagesOf(HostMessages().accessKey);
    ASSERT_EQ(keys.size(), 1u) << c.caption;
    EXPECT_EQ(keys[0].wParam, button.Id()) << c.caption;
    EXPECT_EQ(keys[0].lParam, c.key) << c.caption;
    fixture.Pump();
    const auto repaints = fixture.MessagesOf(HostMessages().repaint);
    ASSERT_EQ(repaints.size(), 1u) << "the setter ends with a posted repaint";
    EXPECT_EQ(repaints[0].lParam, static_cast<LPARAM>(button.Id()));
  }

  UIButton notCreated;
  EXPECT_EQ(RegisterAccessKey(&notCreated, "是(&Y)"), 0) << "no window to tell";
  EXPECT_EQ(RegisterAccessKey(&button, "是(&Y)"), 1);
}

TEST(UIButton, EachEventPaintsItsStateFromItsFadeLevel) {
  ElementTestHost fixture;
  UIButton button;
  ASSERT_NE(button.Create(fixture.host(), 10, 10, 70, 24, "确认"), nullptr);
  EXPECT_EQ(button.state, STATE_NORMAL);
  EXPECT_EQ(button.alpha, 255) << "the first paint does not fade";
  EXPECT_EQ(button.fadeInterval, 60);
  EXPECT_EQ(button.focusable, 1);
  EXPECT_EQ(button.type, ELEM_BUTTON);

  struct Case {
    UINT message;
    int focusable;
    int stateBefore;
    int state;
    int alpha;
  };
  const Case cases[] = {
      {UIM_MOUSEENTER, 1, STATE_NORMAL, STATE_HOVER, 51},
      {WM_LBUTTONDOWN, 1, STATE_HOVER, STATE_PRESSED, 153},
      {WM_LBUTTONUP, 1, STATE_PRESSED, STATE_HOVER, 153},
      {UIM_MOUSELEAVE, 1, STATE_HOVER, STATE_NORMAL, 51},
      {UIM_SETFOCUS, 1, STATE_NORMAL, STATE_FOCUSED, 204},
      {UIM_KILLFOCUS, 1, STATE_FOCUSED, STATE_NORMAL, 102},
      {UIN_PAINT, 1, STATE_HOVER, STATE_HOVER, 255},
      {UIM_RESIZED, 1, STATE_FOCUSED, STATE_FOCUSED, 255},
      // Not focusable: no pressed look, but hover and normal still show.
      {WM_LBUTTONDOWN, 0, STATE_HOVER, STATE_HOVER, 255},
      {WM_LBUTTONUP, 0, STATE_HOVER, STATE_HOVER, 255},
      {UIM_MOUSEENTER, 0, STATE_NORMAL, STATE_HOVER, 51},
      // The click is the host's business.
      {UIM_CLICK, 1, STATE_HOVER, STATE_HOVER, 255},
      // Disabling is the base's business: the button keeps its look.
      {UIM_DISABLE, 1, STATE_HOVER, STATE_HOVER, 255},
      {UIN_CREATED, 1, STATE_PRESSED, STATE_PRESSED, 255},
  };
  for (const Case& c : cases) {
    button.focusable = c.focusable;
    button.state = c.stateBefore;
    button.Alpha(255);
    EXPECT_EQ(ElementSend(&button, c.message, 0, 0), -1) << "the button never claims " << c.message;
    EXPECT_EQ(button.state, c.state) << c.message << " focusable " << c.focusable;
    EXPECT_EQ(button.alpha, c.alpha) << c.message << " focusable " << c.focusable;
  }

  // Each tick of the fade timer raises the level by 51 up to the end.
  button.focusable = 1;
  ElementSend(&button, UIM_MOUSEENTER, 0, 0);
  for (int expected : {102, 153, 204, 255, 255}) {
    ElementSend(&button, WM_TIMER, button.Id(), 0);
    EXPECT_EQ(button.alpha, expected);
  }

  // On a host without fade effects every look change is immediate.
  ElementTestHostOptions noFades;
  noFades.fadeEffects = false;
  ElementTestHost still(noFades);
  UIButton stillButton;
  ASSERT_NE(stillButton.Create(still.host(), 10, 10, 70, 24, "确认"), nullptr);
  for (UINT message : {UIM_MOUSEENTER, UIM_MOUSELEAVE}) {
    ElementSend(&stillButton, message, 0, 0);
    EXPECT_EQ(stillButton.state, message == UIM_MOUSEENTER ? STATE_HOVER : STATE_NORMAL) << message;
    EXPECT_EQ(stillButton.alpha, 255) << message;
  }
}

TEST(UIButton, CaptionSitsWhereItsMeasuredSizeCentresIt) {
  ElementTestHost fixture;
  BareButton button;
  ButtonOptions options;
  options.textColour = kOpaqueRed;
  ASSERT_NE(button.Create(fixture.host(), 20, 30, 90, 30, "确认", options), nullptr);

  // The stored size is the caption measured on one line of the font's height.
  RectF line = button.rect;
  line.height = FontHeightOf(button.graphics.get(), button.font.get());
  const TextSize measured =
      MeasureRounded(button.graphics.get(), "确认", button.font.get(), button.format.get(), line);
  ASSERT_GT(measured.width, 0);
  EXPECT_EQ(button.captionWidth, measured.width);
  EXPECT_EQ(button.captionHeight, measured.height);

  struct Case {
    UINT message;
    bool pressed;
  };
  const Case cases[] = {{UIN_PAINT, false}, {WM_LBUTTONDOWN, true}, {WM_LBUTTONUP, false}};
  PixelBox resting;
  for (const Case& c : cases) {
    ElementSend(&button, c.message, 0, 0);
    const RectF expected = CaptionRect(90, 30, measured.width, measured.height, c.pressed);
    EXPECT_EQ(button.lastCaptionRect, expected) << c.message;
    const PixelBox text = FindPixels(button.bitmap.get(), Drawn);
    ASSERT_TRUE(text.found) << c.message;
    EXPECT_GE(text.left, static_cast<int>(expected.x)) << c.message;
    EXPECT_GE(text.top, static_cast<int>(expected.y)) << c.message;
    EXPECT_LE(text.right, static_cast<int>(expected.x + expected.width)) << c.message;
    EXPECT_LE(text.bottom, static_cast<int>(expected.y + expected.height)) << c.message;
    if (!c.pressed) {
      resting = text;
      continue;
    }
    // Pressed, the same glyphs move one pixel right and down.
    EXPECT_EQ(text.left, resting.left + 1);
    EXPECT_EQ(text.top, resting.top + 1);
    EXPECT_EQ(text.right, resting.right + 1);
    EXPECT_EQ(text.bottom, resting.bottom + 1);
  }

  // A caption wider than the button is cut at the inner area, not wrapped.
  button.Caption("确认确认确认确认确认确认确认确认");
  ElementSend(&button, UIN_PAINT, 0, 0);
  const PixelBox cut = FindPixels(button.bitmap.get(), Drawn);
  ASSERT_TRUE(cut.found);
  EXPECT_GE(cut.left, 3);
  EXPECT_LE(cut.right, 90 - 3 - 1);
  EXPECT_LE(cut.bottom, static_cast<int>(CaptionRect(90, 30, 0, button.captionHeight, false).y) +
                            button.captionHeight);
}

TEST(UIButton, FaceIsSquareOrRoundedAfterTheHostBorderStyle) {
  struct Case {
    int borderStyle;
    int rounded;
  };
  const Case cases[] = {{BORDER_SQUARE, 0}, {BORDER_PLAIN, BORDER_PLAIN}, {BORDER_ROUNDED, BORDER_ROUNDED}};
  for (const Case& c : cases) {
    ElementTestHost fixture;
    fixture.host().BorderStyle(c.borderStyle);
    UIButton button;
    ASSERT_NE(button.Create(fixture.host(), 10, 10, 70, 24, "确认"), nullptr);
    EXPECT_EQ(button.rounded, c.rounded) << c.borderStyle;
    // The square face's outer border reaches the corner pixel; the rounded
    // one leaves it clear.
    const std::uint32_t corner = BitmapPixel(button.bitmap.get(), 0, 0);
    EXPECT_EQ(Drawn(corner), c.rounded == 0) << c.borderStyle;
    // Both draw the face in the middle of the left edge.
    EXPECT_TRUE(Drawn(BitmapPixel(button.bitmap.get(), 0, 12))) << c.borderStyle;

    // Under another element the button is square unless told otherwise.
    UIButton child;
    ASSERT_NE(child.Create(&button, 12, 12, 30, 20, "x"), nullptr);
    EXPECT_EQ(child.rounded, 0);
  }
}

TEST(UIButton, FocusFrameShowsForTheFocusCueUnlessTheContentHookSaysNo) {
  struct Case {
    bool cueOnButton;
    int contentAnswer;
    bool frame;
  };
  const Case cases[] = {{true, 0, true}, {true, 1, false}, {false, 0, false}};
  for (const Case& c : cases) {
    ElementTestHost fixture;
    BareButton button;
    ASSERT_NE(button.Create(fixture.host(), 10, 10, 70, 24, "确认"), nullptr);
    UIButton other;
    ASSERT_NE(other.Create(fixture.host(), 100, 10, 70, 24, "x"), nullptr);
    UIElement* cued = c.cueOnButton ? static_cast<UIElement*>(&button) : &other;
    fixture.host().FocusElement(cued, true);
    ASSERT_EQ(fixture.host().FocusCueElement(), cued);
    button.contentAnswer = c.contentAnswer;
    ElementSend(&button, UIN_PAINT, 0, 0);
    // The frame runs along row 2, outside the caption's clip (from row 3).
    bool rowDrawn = false;
    for (int x = 2; x <= 70 - 4; ++x) rowDrawn = rowDrawn || Drawn(BitmapPixel(button.bitmap.get(), x, 2));
    EXPECT_EQ(rowDrawn, c.frame) << "cue " << c.cueOnButton << " hook " << c.contentAnswer;
  }
}

TEST(UIButton, AutomaticTextColourFollowsTheBackgroundUnderTheButton) {
  struct Case {
    COLORREF background;
    ARGB textColour;
    std::uint32_t expectedRgb;
  };
  const Case cases[] = {
      {RGB(20, 20, 40), ArgbFromColour(0, 210), 0xFFFFFF},
      {RGB(230, 230, 230), ArgbFromColour(0, 210), 0x000000},
      {RGB(20, 20, 40), 0x80FF0000, 0xFFFFFF},
  };
  for (const Case& c : cases) {
    ElementTestHost fixture;
    PaintCache(fixture.host(), c.background);
    BareButton button;
    ButtonOptions options;
    options.textColour = c.textColour;
    ASSERT_NE(button.Create(fixture.host(), 10, 10, 70, 24, "确认", options), nullptr);
    EXPECT_EQ(button.AutoTextColour(1), 1);
    ElementSend(&button, UIN_PAINT, 0, 0);
    const std::uint32_t strongest = MostOpaquePixel(button.bitmap.get());
    // Anti-aliased strokes rarely cover a whole pixel: the strongest pixel
    // comes close to the text colour's alpha without passing it.
    const int alpha = static_cast<int>(strongest >> 24);
    EXPECT_LE(alpha, static_cast<int>(c.textColour >> 24));
    EXPECT_GT(alpha, static_cast<int>(c.textColour >> 24) * 9 / 10);
    EXPECT_TRUE(RgbNear(strongest, c.expectedRgb)) << std::hex << strongest << " over " << c.background;
  }
}

TEST(UIButton, FontAccessorsRemakeTheFontAndKeepWhatTheyAreNotAsked) {
  ElementTestHost fixture;
  UIButton button;
  ButtonOptions options;
  options.fontStyle = 1;  // bold
  ASSERT_NE(button.Create(fixture.host(), 10, 10, 70, 24, "确认", options), nullptr);
  ASSERT_NE(button.Font(), DefaultFont()) << "a style given makes the button's own font";
  const std::string family = button.FontName();
  EXPECT_EQ(family, FontFamilyName(DefaultFont()));
  EXPECT_EQ(button.FontSize(), 12);

  // What the font system reports for a style (some faces read heavier than
  // regular) is what the button must report too.
  const auto styleOf = [&family](float size, int style) {
    const FontPtr font = CreateFontByName(family, size, style);
    return FontStyleOf(font.get());
  };
  const int heightAt12 = button.captionHeight;
  EXPECT_EQ(button.FontSize(20), 20);
  EXPECT_EQ(button.FontStyle(), styleOf(20, 1)) << "still bold";
  EXPECT_EQ(button.FontName(), family);
  EXPECT_GT(button.captionHeight, heightAt12) << "the caption is measured again";

  EXPECT_EQ(button.FontStyle(2), styleOf(20, 2));
  EXPECT_NE(button.FontStyle() & 2, 0) << "italic";
  EXPECT_EQ(button.FontSize(), 20);
  EXPECT_EQ(button.FontName("NoSuchFamilyAnywhere"), family) << "an unknown family falls back";
  EXPECT_NE(button.FontStyle() & 2, 0) << "still italic";

  // A 12.5-pixel font reads 12; the button owns the font it is given.
  FontPtr half = CreateFontByName(family, 12.5f, 0);
  ASSERT_NE(half, nullptr);
  GpFont* given = half.release();
  EXPECT_EQ(button.Font(given), given);
  EXPECT_EQ(button.FontSize(), 12);
  // Giving the font it holds keeps it alive.
  EXPECT_EQ(button.Font(given), given);
  EXPECT_EQ(button.FontSize(), 12);
  // DefaultFont is shared: taking it frees the own font but never DefaultFont.
  EXPECT_EQ(button.Font(DefaultFont()), DefaultFont());
  button.FreeFont();
  EXPECT_EQ(button.Font(), nullptr);
  EXPECT_EQ(FontSizeOf(DefaultFont()), 12.0f);

  GpStringFormat* format = button.StringFormat();
  ASSERT_NE(format, nullptr);
  EXPECT_EQ(button.StringFormat(format), format);
  INT flags = 0;
  EXPECT_EQ(GdipGetStringFormatFlags(button.StringFormat(), &flags), Gdiplus::Ok) << "still alive";
  EXPECT_EQ(flags, 4096);
  EXPECT_EQ(button.TextColour(0xFF102030), 0xFF102030u);
  EXPECT_EQ(button.EffectColour(0x40FFFFFF), 0x40FFFFFFu);
  EXPECT_EQ(button.TextEffect(3), 3);
  EXPECT_EQ(button.Rounded(0), 0);
}

TEST(UIButton, DestroyedOrRefusedButtonsReleaseTheirFontAndFormat) {
  ElementTestHost fixture;
  UIButton button;
  ButtonOptions options;
  options.fontSize = 14;
  ASSERT_NE(button.Create(fixture.host(), 10, 10, 70, 24, "是(&Y)", options), nullptr);
  ASSERT_NE(button.Font(), nullptr);
  ASSERT_NE(button.StringFormat(), nullptr);
  button.Destroy();
  EXPECT_EQ(button.Font(), nullptr);
  EXPECT_EQ(button.StringFormat(), nullptr);
  EXPECT_EQ(button.Caption(), "");

  // A refused button releases what was made for it: TextElement's test.

  // Creating a live button again changes nothing.
  UIButton live;
  ASSERT_NE(live.Create(fixture.host(), 10, 10, 70, 24, "确认"), nullptr);
  GpStringFormat* format = live.StringFormat();
  EXPECT_EQ(live.Create(fixture.host(), 0, 0, 10, 10, "other", options), &live);
  EXPECT_EQ(live.StringFormat(), format);
  EXPECT_EQ(live.Font(), DefaultFont());
  EXPECT_EQ(live.Caption(), "确认");
}

}  // namespace
