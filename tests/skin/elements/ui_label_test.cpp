// The text label on a test host: vertical placement, wrapping, the border
// under the gradient, the automatic text colour, the focus frame, the
// messages it acts on and what it releases.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "skin/element/element_messages.h"
#include "skin/elements/ui_label.h"
#include "skin/host/ui_host.h"
#include "skin/paint/colour.h"
#include "skin/paint/paint_shapes.h"
#include "skin/platform/module_values.h"
#include "skin/text/fonts.h"
#include "tests/skin/support/element_pixels.h"
#include "tests/skin/support/element_test_host.h"

namespace {

constexpr ARGB kOpaqueRed = 0xFFFF0000;
constexpr ARGB kOpaqueBlue = 0xFF0000FF;

// Paints the host's skin in one colour: the skin-without-elements the
// automatic text colour reads.
void PaintCache(UIHost& host, COLORREF colour) {
  host.PaintSkin(Bytes{}, false, colour, -1);
  GdiFlush();
}

// Labels are made not focusable; one that may take the focus gets the focus
// frame the way Tab gives it.
void ShowFocusCueOn(UIHost& host, UILabel& label) {
  // Focusable is set before the focus request because labels are created not focusable. The
  // ASSERT_EQ inside this void helper only ends the helper, not the calling test.
  label.Focusable(1);
  host.FocusElement(&label, true);
  ASSERT_EQ(host.FocusCueElement(), &label);
}

// Options for a label whose only pixels are its text: no gradient, no border.
LabelOptions TextOnly(ARGB colour = kOpaqueRed) {
  LabelOptions options;
  options.textColour = colour;
  // A gradient mode of -1 paints no gradient, as the gradient test's -1 case shows with no blue on
  // the top row.
  options.gradientMode = -1;
  return options;
}

// A label that remembers the text rectangle it was about to draw in.
class WatchedLabel : public UILabel {
 public:
  // The rectangle arrives by reference just before drawing; a copy is kept so each case can
  // compare the band chosen by its own paint.
  void PreDrawHook(RectF& textRect) override { lastTextRect = textRect; }
  RectF lastTextRect;
};

// Both checks ignore alpha and green and need a margin of more than 64. 0xFFFF0000 is red-dominant
// because 255 > 0 + 64, so a blend that only tints a pixel does not count.
int RedDominant(std::uint32_t argb) { return ((argb >> 16) & 0xFF) > (argb & 0xFF) + 64; }
int BlueDominant(std::uint32_t argb) { return (argb & 0xFF) > ((argb >> 16) & 0xFF) + 64; }

TEST(UILabel, SingleLineTextIsPlacedByTheVerticalAlignment) {
  ElementTestHost fixture;
  WatchedLabel label;
  // A 120 x 44 label gives an inset text area of 116 x 40, two pixels in on every side, as
  // LabelTextArea does for 100 x 40.
  ASSERT_NE(label.Create(fixture.host(), 10, 10, 120, 44, "标签", TextOnly()), nullptr);
  EXPECT_EQ(label.verticalAlign, LABEL_ALIGN_CENTRE) << "Create centres";

  // The stored height is the text measured on one line of the font's height.
  const RectF line = LabelMeasureLayout(label.rect, false, FontHeightOf(label.graphics.get(), label.font.get()));
  const TextSize measured = MeasureRounded(label.graphics.get(), "标签", label.font.get(), label.format.get(), line);
  ASSERT_GT(measured.height, 0);
  ASSERT_EQ(label.textHeight, measured.height);
  ASSERT_EQ(label.textWidth, measured.width);

  // Whole-pixel bands everywhere: the centred band needs an even remainder.
  if ((44 - 4 - measured.height) % 2 != 0) label.Height(45);
  ASSERT_EQ(label.textHeight, measured.height) << "a resize measures again, same text";
  // The area is rebuilt in label-local coordinates from the height after any resize, so the
  // expected band tops follow it.
  const RectF area = LabelTextArea(RectF{0, 0, label.rect.width, label.rect.height});

  struct Case {
    int verticalAlign;
    float bandTop;
  };
  const Case cases[] = {
      {LABEL_ALIGN_TOP, area.y + 2},
      {LABEL_ALIGN_CENTRE, area.y + (area.height - measured.height) / 2},
      {LABEL_ALIGN_BOTTOM, area.y + area.height - measured.height - 2},
      {3, area.y},
  };
  // -1000 means not yet recorded. The first case fixes how far the glyphs sit below their band's
  // top, and every later alignment must match it.
  int glyphOffset = -1000;
  int topRowAt0 = 0;
  for (const Case& c : cases) {
    label.VerticalAlign(c.verticalAlign);
    ElementSend(&label, UIN_PAINT, 0, 0);
    EXPECT_EQ(label.lastTextRect, (RectF{area.x, c.bandTop, area.width, static_cast<float>(measured.height)}))
        << c.verticalAlign;
    const PixelBox text = FindPixels(label.bitmap.get(), Drawn);
    ASSERT_TRUE(text.found) << c.verticalAlign;
    // The glyphs keep the same place within their band whatever the band's top.
    const int offset = text.top - static_cast<int>(c.bandTop);
    if (glyphOffset == -1000) glyphOffset = offset;
    EXPECT_EQ(offset, glyphOffset) << c.verticalAlign;
    EXPECT_LE(text.bottom, static_cast<int>(c.bandTop) + measured.height) << c.verticalAlign;
    // The top alignment's band starts at area.y + 2 and alignment 3's at area.y. With the same
    // glyph offset, alignment 3's text must sit exactly two rows higher.
    if (c.verticalAlign == LABEL_ALIGN_TOP) topRowAt0 = text.top;
    if (c.verticalAlign == 3) {
      EXPECT_EQ(text.top, topRowAt0 - 2) << "two pixels above the top alignment";
    }
  }
}

TEST(UILabel, WrappedTextTakesAllItsLinesAndTheWrapSetterKeepsTheMeasure) {
  ElementTestHost fixture;
  WatchedLabel label;
  LabelOptions options = TextOnly();
  // The CR LF pair splits the text into two lines, which only a wrapped layout shows in full.
  const std::string twoLines = "第一行\r\n第二行";
  ASSERT_NE(label.Create(fixture.host(), 10, 10, 120, 70, twoLines, options), nullptr);
  // Top alignment puts the single-line band at area.y + 2, which the later two-pixel comparison
  // with the wrapped text relies on.
  label.VerticalAlign(LABEL_ALIGN_TOP);

  const RectF line = LabelMeasureLayout(label.rect, false, FontHeightOf(label.graphics.get(), label.font.get()));
  const TextSize oneLine = MeasureRounded(label.graphics.get(), twoLines, label.font.get(), label.format.get(), line);
  // An empty RectF is the unbounded layout that LabelMeasureLayout returns for wrapped text.
  // Measuring more than one and a half single lines proves both lines were counted.
  const TextSize unbounded = MeasureRounded(label.graphics.get(), twoLines, label.font.get(), label.format.get(), {});
  ASSERT_GT(unbounded.height, oneLine.height * 3 / 2) << "two lines measured without bounds";
  // Create measured with wrap off, so the stored height is the one-line measure.
  EXPECT_EQ(label.textHeight, oneLine.height);

  ElementSend(&label, UIN_PAINT, 0, 0);
  const RectF area = LabelTextArea(RectF{0, 0, 120, 70});
  EXPECT_EQ(label.lastTextRect, (RectF{area.x, area.y + 2, area.width, static_cast<float>(oneLine.height)}))
      << "one band of the measured height";
  const PixelBox single = FindPixels(label.bitmap.get(), Drawn);
  ASSERT_TRUE(single.found);

  // Wrap alone measures nothing: the old single-line height stays.
  EXPECT_EQ(label.Wrap(1), 1);
  EXPECT_EQ(label.textHeight, oneLine.height);
  ElementSend(&label, UIN_PAINT, 0, 0);
  EXPECT_EQ(label.lastTextRect, area) << "the wrapped text fills the inset area";
  const PixelBox wrapped = FindPixels(label.bitmap.get(), Drawn);
  ASSERT_TRUE(wrapped.found);
  EXPECT_GT(wrapped.bottom - wrapped.top, oneLine.height) << "both lines show";
  // The wrapped band starts at area.y and the single band at area.y + 2. With the same glyphs on
  // the first line, the first drawn row moves up by two.
  EXPECT_EQ(wrapped.top, single.top - 2) << "from the top of the area, not 2 pixels below it";

  // The next measure takes the wrapped layout.
  EXPECT_EQ(label.Text(twoLines), twoLines);
  EXPECT_EQ(label.textHeight, unbounded.height);
  EXPECT_EQ(label.textWidth, unbounded.width);
}

TEST(UILabel, GradientIsPaintedOverTheBorder) {
  // Border red, gradient blue: on the border's top row the gradient wins; the
  // right column, which the gradient leaves out, stays red.
  struct Case {
    int gradientMode;
    std::uint32_t border;
    bool topRowBlue;
    bool rightColumnRed;
  };
  const Case cases[] = {
      {GRADIENT_HORIZONTAL, kOpaqueRed, true, true},
      {GRADIENT_VERTICAL, kOpaqueRed, true, true},
      {-1, kOpaqueRed, false, true},
      {GRADIENT_HORIZONTAL, OUTLINE_NONE, true, false},
  };
  for (const Case& c : cases) {
    ElementTestHost fixture;
    UILabel label;
    LabelOptions options;
    options.gradientMode = c.gradientMode;
    options.gradientColour1 = kOpaqueBlue;
    options.gradientColour2 = kOpaqueBlue;
    options.borderColour = c.border;
    ASSERT_NE(label.Create(fixture.host(), 10, 10, 60, 30, "", options), nullptr);
    ShowFocusCueOn(fixture.host(), label);  // an empty label shows no focus frame
    ElementSend(&label, UIN_PAINT, 0, 0);
    // (30, 0) is the middle of the top row and (59, 15) the middle of the rightmost column of the
    // 60 x 30 label.
    const std::uint32_t top = BitmapPixel(label.bitmap.get(), 30, 0);
    const std::uint32_t right = BitmapPixel(label.bitmap.get(), 59, 15);
    EXPECT_EQ(Drawn(top) && BlueDominant(top), c.topRowBlue) << std::hex << top << " mode " << c.gradientMode;
    EXPECT_EQ(Drawn(right) && RedDominant(right), c.rightColumnRed) << std::hex << right;
    if (c.border == OUTLINE_NONE) {
      EXPECT_FALSE(Drawn(right)) << "nothing at the edge without a border";
    }
  }

  // Gradient colours of 0 (every host title's) paint nothing visible.
  ElementTestHost fixture;
  UILabel title;
  ASSERT_NE(title.Create(fixture.host(), 10, 10, 60, 30, "", LabelOptions{}), nullptr);
  EXPECT_EQ(title.gradientMode, GRADIENT_HORIZONTAL);
  EXPECT_FALSE(FindPixels(title.bitmap.get(), Drawn).found);
}

TEST(UILabel, FocusFrameSurroundsALabelWithTextWhileItIsTheFocusCue) {
  struct Case {
    const char* text;
    bool cue;
    bool frame;
  };
  // A frame needs both text and the focus cue. An empty label given the cue still shows none.
  const Case cases[] = {{"标签", true, true}, {"标签", false, false}, {"", true, false}};
  for (const Case& c : cases) {
    ElementTestHost fixture;
    UILabel label;
    ASSERT_NE(label.Create(fixture.host(), 10, 10, 80, 30, c.text, TextOnly()), nullptr);
    if (c.cue) ShowFocusCueOn(fixture.host(), label);
    ElementSend(&label, UIN_PAINT, 0, 0);
    // The frame's left column lies outside the text's clip (from column 2).
    bool columnDrawn = false;
    // Every row of column 0 is scanned, so a frame anywhere along the left edge counts.
    for (int y = 0; y < 30; ++y) columnDrawn = columnDrawn || Drawn(BitmapPixel(label.bitmap.get(), 0, y));
    EXPECT_EQ(columnDrawn, c.frame) << "'" << c.text << "' cue " << c.cue;
  }
}

TEST(UILabel, AutomaticTextColourIsWhiteOverDarkAndBlackOverLightWithTheTextAlpha) {
  struct Case {
    COLORREF background;
    std::uint32_t expectedRgb;
  };
  const Case cases[] = {{RGB(10, 30, 60), 0xFFFFFF}, {RGB(240, 240, 220), 0x000000}};
  // Half-alpha red: the automatic colour replaces red with white or black but keeps the alpha 0x80
  // = 128.
  const ARGB halfRed = 0x80FF0000;
  for (const Case& c : cases) {
    ElementTestHost fixture;
    PaintCache(fixture.host(), c.background);
    UILabel label;
    LabelOptions options = TextOnly(halfRed);
    options.autoTextColour = 1;
    ASSERT_NE(label.Create(fixture.host(), 10, 10, 80, 30, "标签", options), nullptr);
    // No paint is sent: the bitmap is read as Create left it.
    const std::uint32_t strongest = MostOpaquePixel(label.bitmap.get());
    EXPECT_TRUE(RgbNear(strongest, c.expectedRgb)) << std::hex << strongest << " over " << c.background;
    const int alpha = static_cast<int>(strongest >> 24);
    // 128 * 9 / 10 is 115 in integer arithmetic, so the strongest alpha must lie in 116..128.
    EXPECT_LE(alpha, 128);
    EXPECT_GT(alpha, 128 * 9 / 10);
  }
}

TEST(UILabel, RepaintsOnlyForTheMessagesItActsOn) {
  ElementTestHost fixture;
  UILabel label;
  ASSERT_NE(label.Create(fixture.host(), 10, 10, 80, 30, "标签", TextOnly()), nullptr);
  EXPECT_EQ(label.focusable, 0);
  EXPECT_EQ(label.fadeInterval, 0);
  EXPECT_EQ(label.type, ELEM_LABEL);

  struct Case {
    UINT message;
    int focusable;
    bool paints;
  };
  // The focus messages repaint only while the label is focusable. Mouse and click messages never
  // repaint it, whatever focusable is.
  const Case cases[] = {
      {UIN_PAINT, 0, true},
      {UIM_SETFOCUS, 0, false},
      {UIM_KILLFOCUS, 0, false},
      {UIM_SETFOCUS, 1, true},
      {UIM_KILLFOCUS, 1, true},
      {UIM_MOUSEENTER, 1, false},
      {WM_LBUTTONDOWN, 1, false},
      {UIM_CLICK, 1, false},
  };
  for (const Case& c : cases) {
    label.focusable = c.focusable;
    fixture.ClearMessages();
    // The label answers -1 to every message here, so none is claimed.
    EXPECT_EQ(ElementSend(&label, c.message, 0, 0), -1) << c.message;
    // A paint ends by asking the host to repair the label's rectangle.
    EXPECT_EQ(fixture.MessagesOf(HostMessages().invalidate).size(), c.paints ? 1u : 0u)
        << c.message << " focusable " << c.focusable;
  }

  // A resize measures the text again at the new width, then paints.
  label.Text("标签标签标签标签标签");
  const int wide = label.textWidth;
  fixture.ClearMessages();
  // Halving the width from 80 to 40 must narrow the measured width of the ten-character text.
  // Exactly one invalidate shows that the resize painted once.
  label.Width(40);
  EXPECT_LT(label.textWidth, wide) << "measured within the narrower label";
  EXPECT_EQ(fixture.MessagesOf(HostMessages().invalidate).size(), 1u);
}

TEST(UILabel, PropertySettersStoreAnswerAndPostOneRepaint) {
  ElementTestHost fixture;
  UILabel label;
  ASSERT_NE(label.Create(fixture.host(), 10, 10, 80, 30, "标签", TextOnly()), nullptr);
  struct Case {
    const char* name;
    // long long holds ARGB values such as 0x80102030 as positive numbers, so the setter's answer
    // and the field compare with the case value.
    std::function<long long(UILabel&)> set;   // answers what the setter answered
    std::function<long long(UILabel&)> read;  // the field afterwards
    long long value;
  };
  const Case cases[] = {
      {"TextColour", [](UILabel& l) { return l.TextColour(0x80102030); }, [](UILabel& l) { return l.textColour; },
       0x80102030},
      {"EffectColour", [](UILabel& l) { return l.EffectColour(0x40FFFFFF); },
       [](UILabel& l) { return l.effectColour; }, 0x40FFFFFF},
      {"GradientColour1", [](UILabel& l) { return l.GradientColour1(0xFF0000FF); },
       [](UILabel& l) { return l.gradientColour1; }, 0xFF0000FF},
      {"GradientColour2", [](UILabel& l) { return l.GradientColour2(0xFF00FF00); },
       [](UILabel& l) { return l.gradientColour2; }, 0xFF00FF00},
      {"GradientMode", [](UILabel& l) { return l.GradientMode(3); }, [](UILabel& l) { return l.gradientMode; }, 3},
      {"Wrap", [](UILabel& l) { return l.Wrap(1); }, [](UILabel& l) { return l.wrap; }, 1},
      {"VerticalAlign", [](UILabel& l) { return l.VerticalAlign(2); }, [](UILabel& l) { return l.verticalAlign; }, 2},
      {"TextEffect", [](UILabel& l) { return l.TextEffect(4); }, [](UILabel& l) { return l.textEffect; }, 4},
      {"BorderColour", [](UILabel& l) { return l.BorderColour(0x80FF0000); },
       [](UILabel& l) { return l.borderColour; }, 0x80FF0000},
      {"AutoTextColour", [](UILabel& l) { return l.AutoTextColour(1); }, [](UILabel& l) { return l.autoTextColour; },
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Pumping first delivers any repaint left posted by Create or the previous setter, so the
    // cleared list holds only this setter's messages.
    fixture.Pump();
    fixture.ClearMessages();
    EXPECT_EQ(c.set(label), c.value);
    EXPECT_EQ(c.read(label), c.value);
    EXPECT_TRUE(fixture.messages().empty()) << "the repaint is posted, not sent";
    // Only the pump delivers the posted repaint; exactly one must arrive, carrying the label's id.
    fixture.Pump();
    const auto repaints = fixture.MessagesOf(HostMessages().repaint);
    ASSERT_EQ(repaints.size(), 1u);
    EXPECT_EQ(repaints[0].lParam, static_cast<LPARAM>(label.Id()));
  }
}

TEST(UILabel, AccessorsKeepTheHandlesTheyAlreadyHoldAndReleaseOnDestroy) {
  ElementTestHost fixture;
  UILabel label;
  LabelOptions options = TextOnly();
  options.align = 1;
  options.trimming = 3;
  // A font size given at creation makes the label's own font, which the next lines check against
  // DefaultFont.
  options.fontSize = 16;
  ASSERT_NE(label.Create(fixture.host(), 10, 10, 80, 30, "标签", options), nullptr);
  EXPECT_EQ(label.Alignment(), 1);
  EXPECT_EQ(label.Trimming(), 3);
  EXPECT_EQ(label.Alignment(2), 2);
  EXPECT_EQ(label.Trimming(0), 0);
  EXPECT_EQ(label.FontSize(), 16);
  EXPECT_EQ(label.FontName(), FontFamilyName(DefaultFont()));
  // The -1 start means a failed query also shows up as a mismatch.
  INT prefix = -1;
  GdipGetStringFormatHotkeyPrefix(label.StringFormat(), &prefix);
  EXPECT_EQ(prefix, 0) << "a label draws \"&\" as it is";

  GpFont* own = label.Font();
  ASSERT_NE(own, DefaultFont());
  // Handing back the font already held must not free it; reading FontSize afterwards proves it is
  // still alive.
  EXPECT_EQ(label.Font(own), own);
  EXPECT_EQ(label.FontSize(), 16) << "the font held is kept alive";
  GpStringFormat* format = label.StringFormat();
  EXPECT_EQ(label.StringFormat(format), format);
  EXPECT_EQ(label.Alignment(), 2) << "the format held is kept alive";

  const int widthAt16 = label.textWidth;
  // A larger font widens the stored text measure, so the size setter measures again.
  EXPECT_EQ(label.FontSize(24), 24);
  EXPECT_GT(label.textWidth, widthAt16);
  // Style and family are remade around the size, which stays.
  const std::string family = label.FontName();
  // FontStyle(2) answers the new style, which must contain the italic bit.
  EXPECT_NE(label.FontStyle(2) & 2, 0) << "italic";
  EXPECT_EQ(label.FontSize(), 24);
  // An unknown family answers the current family, and the style and size set before are kept.
  EXPECT_EQ(label.FontName("NoSuchFamilyAnywhere"), family) << "an unknown family falls back";
  EXPECT_NE(label.FontStyle() & 2, 0) << "still italic";
  EXPECT_EQ(label.FontSize(), 24);

  // Destroy releases the font and the string format and empties the text.
  label.Destroy();
  EXPECT_EQ(label.Font(), nullptr);
  EXPECT_EQ(label.StringFormat(), nullptr);
  EXPECT_EQ(label.Text(), "");
  // A refused label releases what was made for it: TextElement's test.
}

}  // namespace
