// The push button's pure parts: access keys from captions, the looks table
// and the caption's place on the face.
#include <gtest/gtest.h>

#include <string>

#include "skin/elements/ui_button_look.h"
#include "skin/paint/colour.h"
#include "skin/text/access_key.h"

namespace {

TEST(ButtonAccessKey, TakesTheByteAfterTheFirstAmpersand) {
  const std::string leadByteCaption = "&是";
  struct Case {
    const char* caption;
    int key;
  };
  const Case cases[] = {
      {"是(&Y)", 'Y'},
      {"确认", 0},            // no "&": the element's key is removed
      {"取消&", 0},           // "&" last: nothing follows it
      {"", 0},
      {"&Open", 'O'},
      {"a&b&c", 'b'},          // only the first "&" counts
      {"&&x", '&'},
      // A GBK lead byte after "&" is read as a signed byte.
      {leadByteCaption.c_str(), static_cast<signed char>(leadByteCaption[1])},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(AccessKeyOfCaption(c.caption), c.key) << c.caption;
  }
  EXPECT_LT(AccessKeyOfCaption(leadByteCaption), 0);
}

TEST(ButtonLook, GradientEntriesTakeTheSkinColourAndTheTableAlpha) {
  const COLORREF skin = RGB(0x12, 0x34, 0x56);
  struct Case {
    int state;
    ButtonLookArgb expected;
  };
  const Case cases[] = {
      {STATE_NORMAL, {ArgbFromColour(0xECECEC, 204), ArgbFromColour(skin, 0), ArgbFromColour(skin, 102),
                      ArgbFromColour(0, 80), ArgbFromColour(0xFFFFFF, 51), ArgbFromColour(0, 25)}},
      {STATE_HOVER, {ArgbFromColour(0xECECEC, 204), ArgbFromColour(skin, 21), ArgbFromColour(skin, 153),
                     ArgbFromColour(0, 70), ArgbFromColour(0xFFFFFF, 51), ArgbFromColour(0, 30)}},
      {STATE_PRESSED, {ArgbFromColour(0xECECEC, 204), ArgbFromColour(skin, 153), ArgbFromColour(skin, 21),
                       ArgbFromColour(0, 70), ArgbFromColour(0xFFFFFF, 51), ArgbFromColour(0, 10)}},
      {STATE_FOCUSED, {ArgbFromColour(0xECECEC, 204), ArgbFromColour(skin, 51), ArgbFromColour(skin, 153),
                       ArgbFromColour(0, 80), ArgbFromColour(0xFFFFFF, 61), ArgbFromColour(0, 25)}},
      {STATE_DISABLED, {ArgbFromColour(0xFFFFFF, 51), ArgbFromColour(skin, 51), ArgbFromColour(skin, 51),
                        ArgbFromColour(0, 35), ArgbFromColour(0xFFFFFF, 30), ArgbFromColour(0, 0)}},
  };
  for (const Case& c : cases) {
    const ButtonLookArgb got = ButtonLookColours(c.state, skin);
    EXPECT_EQ(got.faceFill, c.expected.faceFill) << c.state;
    EXPECT_EQ(got.gradientTop, c.expected.gradientTop) << c.state;
    EXPECT_EQ(got.gradientBottom, c.expected.gradientBottom) << c.state;
    EXPECT_EQ(got.outerBorder, c.expected.outerBorder) << c.state;
    EXPECT_EQ(got.innerBorder, c.expected.innerBorder) << c.state;
    EXPECT_EQ(got.bottomLine, c.expected.bottomLine) << c.state;
  }
  // The skin colour reaches the gradient with red and blue swapped.
  EXPECT_EQ(ButtonLookColours(STATE_HOVER, skin).gradientBottom, 0x99123456u);
}

TEST(ButtonLook, CaptionIsCentredInsideTheMarginAndShiftsWhenPressed) {
  struct Case {
    float width, height;
    int captionWidth, captionHeight;
    bool pressed;
    RectF expected;
  };
  const Case cases[] = {
      {70, 24, 24, 12, false, {24, 6, 24, 12}},
      {70, 24, 24, 12, true, {25, 7, 24, 12}},
      // An odd remainder leaves half a pixel.
      {71, 25, 24, 12, false, {24.5f, 6.5f, 24, 12}},
      // A caption wider than the face starts left of the inner area.
      {40, 24, 60, 12, false, {-9, 6, 60, 12}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CaptionRect(c.width, c.height, c.captionWidth, c.captionHeight, c.pressed), c.expected)
        << c.width << "x" << c.height << " pressed " << c.pressed;
  }
  EXPECT_EQ(CaptionClip(70, 24), (RectF{3, 3, 64, 18}));
}

}  // namespace
