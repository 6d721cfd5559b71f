// WM_GETMINMAXINFO of a hosted window. Portable: run natively under the
// sanitizers and in the Windows build.
#include "skin/host/host_min_max.h"

#include <gtest/gtest.h>

namespace {

// Each maximised box is the work area grown by 7 on every side, so 800 x 560 at (100, 40) becomes
// 814 x 574 at (93, 33).
TEST(HostMinMax, MaximisedOverhangsTheWorkAreaAndTheMinimumKeepsTheCaption) {
  const struct {
    const char* name;
    ScreenBox work;
    bool hasCaption;
    bool hasClose;
    // The count includes the close button when hasClose is set, as "close alone" gives 1.
    int buttons;
    // With a caption, the expected minimum widths fit 36 for the title, 39 for the close and 28
    // for each other button: 36 + 39 + 2 × 28 = 131.
    HostMinMax expected;
  } cases[] = {
      {"close, maximise, minimise", {0, 0, 1280, 984}, true, true, 3, {1294, 998, -7, -7, 131, 40}},
      {"no frame flags", {0, 0, 1280, 984}, false, false, 0, {1294, 998, -7, -7, 21, 20}},
      {"close alone", {0, 0, 1024, 738}, true, true, 1, {1038, 752, -7, -7, 75, 40}},
      {"title without buttons", {0, 0, 1024, 738}, true, false, 0, {1038, 752, -7, -7, 36, 40}},
      {"custom buttons, no close", {0, 0, 1024, 738}, true, false, 2, {1038, 752, -7, -7, 92, 40}},
      {"work area off the origin", {100, 40, 800, 560}, true, true, 3, {814, 574, 93, 33, 131, 40}},
  };
  for (const auto& c : cases) {
    // Names the case in any failure below.
    SCOPED_TRACE(c.name);
    const HostMinMax got = HostMinMaxFor(c.work, c.hasCaption, c.hasClose, c.buttons);
    EXPECT_EQ(got.maxWidth, c.expected.maxWidth);
    EXPECT_EQ(got.maxHeight, c.expected.maxHeight);
    EXPECT_EQ(got.maxLeft, c.expected.maxLeft);
    EXPECT_EQ(got.maxTop, c.expected.maxTop);
    EXPECT_EQ(got.minTrackWidth, c.expected.minTrackWidth);
    EXPECT_EQ(got.minTrackHeight, c.expected.minTrackHeight);
  }
}

}  // namespace
