// The frame flags Attach keeps and where it first puts the caption buttons.
// Portable: run natively under the sanitizers and in the Windows build.
#include "skin/host/attach_rules.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <vector>

// Found by the vector's comparison (the type's own namespace) and shown on
// failure.
static bool operator==(const CaptionButtonPlace& a, const CaptionButtonPlace& b) {
  // Compares the three values each expected place lists: kind, x and width.
  return a.kind == b.kind && a.x == b.x && a.width == b.width;
}
static std::ostream& operator<<(std::ostream& out, const CaptionButtonPlace& p) {
  return out << "{kind " << p.kind << ", x " << p.x << ", width " << p.width << "}";
}

namespace {

// The cases trace the rule. With no flags given, or with FRAME_FROM_STYLES among them, the result
// is the given bits plus 1 + 2 + 4, then 8 for a maximise box and 16 for a minimise box. For
// example, both boxes from styles give 1024 + 7 + 8 + 16 = 1055. Any other explicit flags come
// back unchanged.
TEST(AttachRules, FrameFlagsComeFromTheStylesUnlessGivenWithoutFromStyles) {
  const struct {
    const char* name;
    std::optional<std::uint32_t> given;
    bool maximizeBox;
    bool minimizeBox;
    // Listed before systemMenu, so each initializer gives the expected flags fifth and the system
    // menu last.
    std::uint32_t expected;
    bool systemMenu;
  } cases[] = {
      {"omitted, minimise box only", std::nullopt, false, true, 23, true},
      {"omitted, both boxes", std::nullopt, true, true, 31, true},
      {"omitted, no box", std::nullopt, false, false, 7, true},
      {"explicit 0: no caption at all", 0u, true, true, 0, false},
      {"from styles, both boxes", FRAME_FROM_STYLES, true, true, 1055, true},
      {"from styles, maximise box only", FRAME_FROM_STYLES, true, false, 1024 + 1 + 2 + 4 + 8, true},
      {"explicit close and maximise: the boxes are not consulted", FRAME_CLOSE | FRAME_MAXIMIZE, false, true, 12,
       true},
      {"explicit title with from styles", FRAME_TITLE | FRAME_CUSTOM2 | FRAME_FROM_STYLES, false, false,
       1024 + 64 + 1 + 2 + 4, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(AttachFrameFlags(c.given, c.maximizeBox, c.minimizeBox), c.expected);
    // Of these cases only the explicit 0 goes without the system menu.
    EXPECT_EQ(AttachAddsSystemMenu(c.given), c.systemMenu);
  }
}

// Buttons run close, maximise, minimise, then custom 1 to 4. The first ends 12 inside the right
// edge and each next one ends where the previous begins. On 400 the close is 39 wide at 400 - 12 -
// 39 = 349, and maximise sits at 349 - 28 = 321. Without a close the first is 28 wide, at 300 - 12
// - 28 = 260.
TEST(AttachRules, ProvisionalCaptionButtonsRunLeftwardsFromTwelveInsideTheRightEdge) {
  using Places = std::vector<CaptionButtonPlace>;
  const struct {
    const char* name;
    std::uint32_t flags;
    int width;
    Places expected;
  } cases[] = {
      {"close, maximise, minimise on 400", 4 | 8 | 16 | 1 | 2, 400, {{4, 349, 39}, {8, 321, 28}, {16, 293, 28}}},
      {"close and minimise on 380", 23, 380, {{4, 329, 39}, {16, 301, 28}}},
      {"no close: the first is 28 wide", FRAME_MAXIMIZE | FRAME_CUSTOM1, 300, {{8, 260, 28}, {32, 232, 28}}},
      {"every custom kind in order", FRAME_CUSTOM4 | FRAME_CUSTOM3 | FRAME_CUSTOM2 | FRAME_CUSTOM1, 200,
       {{32, 160, 28}, {64, 132, 28}, {128, 104, 28}, {256, 76, 28}}},
      {"icon and title only: no button", FRAME_ICON | FRAME_TITLE | FRAME_FROM_STYLES, 300, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ProvisionalCaptionButtons(c.flags, c.width), c.expected);
  }
  EXPECT_EQ(kCaptionButtonY, 7);
  EXPECT_EQ(kCaptionButtonHeight, 19);
}

}  // namespace
