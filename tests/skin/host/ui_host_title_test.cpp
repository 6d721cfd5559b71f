// The host's title: the window's text read once (at most 255 bytes) into a
// label that follows WM_SETTEXT while the window keeps its own text.
#include "skin/host/ui_host_title.h"

#include <gtest/gtest.h>

#include <string>

#include "skin/elements/ui_label.h"
#include "skin/paint/colour.h"
#include "skin/paint/paint_text.h"
#include "tests/skin/support/element_test_host.h"
#include "tests/skin/support/host_test_window.h"

namespace {

// The cases cover the empty title, exactly 255 bytes, one byte and many bytes past the limit, and
// non-ASCII bytes, which must come back unchanged; a 256-byte title comes back as its first 255
// bytes.
TEST(WindowText, IsTheWindowsTextCutTo255Bytes) {
  HostTestWindow window(WS_POPUP, 0, 0, 0, 50, 40);
  const struct {
    std::string title;
    std::string expected;
  } cases[] = {
      {"", ""},
      {"short title", "short title"},
      {std::string(255, 'a'), std::string(255, 'a')},
      {std::string(256, 'b'), std::string(255, 'b')},
      {std::string(300, 'c'), std::string(255, 'c')},
      {"\xC1\xAC\xC1\xAC\xBF\xB4", "\xC1\xAC\xC1\xAC\xBF\xB4"},  // GBK bytes as they are
  };
  for (const auto& c : cases) {
    // The trace names a failing case by its length, since the titles are long or not printable.
    SCOPED_TRACE(c.title.size());
    ASSERT_TRUE(SetWindowTextA(window.get(), c.title.c_str()));
    EXPECT_EQ(WindowText(window.get()), c.expected);
  }
}

TEST(HostTitle, IsAGlowingWhiteLabelWithTheWindowsTextThatFollowsSetText) {
  ElementTestHost fixture;
  UIHost& host = fixture.host();
  // The title flag is set before the label is made; the end of the test shows that without it
  // FollowWindowText leaves the label alone.
  host.frameFlags = FRAME_TITLE;
  CreateTitleLabel(host);
  ASSERT_NE(host.titleLabel, nullptr);
  UILabel& title = *host.titleLabel;
  EXPECT_NE(title.Cell(), nullptr);
  EXPECT_EQ(title.site, &host);
  EXPECT_EQ(title.type, ELEM_LABEL);
  EXPECT_EQ(title.Text(), "element test host");
  EXPECT_EQ(title.rect, MakeRectF(0, 11, 0, 18)) << "placed by the caption layout later";
  EXPECT_EQ(title.visible, 1);
  EXPECT_EQ(title.focusable, 0);
  EXPECT_EQ(title.TextColour(), ArgbFromColour(0xFFFFFF, 250));
  EXPECT_EQ(title.TextEffect(), TEXT_GLOW);
  EXPECT_EQ(title.AutoTextColour(), 1);
  EXPECT_EQ(title.Trimming(), 3) << "ellipsis character";
  EXPECT_EQ(title.Wrap(), 0);
  // Creating the label also makes it the host's last element.
  EXPECT_EQ(host.lastElement, &title);

  // Only the label follows the new text; the window's own text, read below, is still the fixture's
  // title.
  FollowWindowText(host, "renamed");
  EXPECT_EQ(title.Text(), "renamed");
  char own[64] = {};
  GetWindowTextA(fixture.window(), own, sizeof own);
  EXPECT_STREQ(own, "element test host") << "the window keeps its own text";
  // A null text empties the label rather than keeping the previous text.
  FollowWindowText(host, nullptr);
  EXPECT_EQ(title.Text(), "");

  host.frameFlags = FRAME_CLOSE;  // no title: the label is left alone
  FollowWindowText(host, "ignored");
  EXPECT_EQ(title.Text(), "");
}

}  // namespace
