// The host's title: the window's text read once (at most 255 bytes) into a
// label that follows WM_SETTEXT while the window keeps its own text.
#include "skin/host/host_caption.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "skin/elements/caption_button_look.h"
#include "skin/elements/ui_label.h"
#include "skin/paint/colour.h"
#include "skin/paint/paint_text.h"
#include "tests/skin/support/element_test_host.h"
#include "tests/skin/support/host_test_window.h"

namespace {

TEST(WindowText, IsTheWindowsTextCutTo255Bytes) {
  // One window serves every case; each SetWindowTextA replaces the previous title before it is
  // read back.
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
    // Titles of 256 and 300 bytes both come back as their first 255 bytes. Exactly 255 is kept
    // whole, and an empty title reads back as empty.
    SCOPED_TRACE(c.title.size());
    ASSERT_TRUE(SetWindowTextA(window.get(), c.title.c_str()));
    EXPECT_EQ(WindowText(window.get()), c.expected);
  }
}

// A host attached with a title: the label reads the window's text once and
// the caption layout of attach's first paint places it.
ElementTestHostOptions TitledHost(std::uint32_t frameFlags) {
  // Only the frame flags differ from the test host's defaults.
  ElementTestHostOptions options;
  options.skin.frameFlags = frameFlags;
  return options;
}

TEST(HostTitle, IsAGlowingWhiteLabelWithTheWindowsTextThatFollowsSetText) {
  ElementTestHost fixture(TitledHost(FRAME_TITLE));
  UIHost& host = fixture.host();
  // Asserted rather than expected, since the reference taken next dereferences it.
  ASSERT_NE(host.caption().title(), nullptr);
  const UILabel& title = *host.caption().title();
  EXPECT_TRUE(host.caption().IsTitle(&title));
  EXPECT_EQ(host.caption().buttonCount(), 0u);
  EXPECT_NE(title.Cell(), nullptr);
  EXPECT_EQ(title.site, &host);
  EXPECT_EQ(title.type, ELEM_LABEL);
  EXPECT_EQ(title.Text(), "element test host");
  EXPECT_EQ(title.rect, PlaceCaption(200, FRAME_TITLE, 0).titleRect) << "placed by the caption layout";
  EXPECT_EQ(title.visible, 1);
  EXPECT_EQ(title.focusable, 0);
  EXPECT_EQ(title.TextColour(), ArgbFromColour(0xFFFFFF, 250));
  EXPECT_EQ(title.TextEffect(), TEXT_GLOW);
  EXPECT_EQ(title.AutoTextColour(), 1);
  EXPECT_EQ(title.Trimming(), 3) << "ellipsis character";
  EXPECT_EQ(title.Wrap(), 0);
  // As the last top-level element it is drawn above the elements added before it.
  EXPECT_EQ(host.LastTopLevel(), &title);

  // The host answers WM_SETTEXT itself with TRUE, and the new text reaches the label only.
  EXPECT_EQ(host.WndProc(WM_SETTEXT, 0, reinterpret_cast<LPARAM>("renamed")), TRUE);
  EXPECT_EQ(title.Text(), "renamed");
  char own[64] = {};
  GetWindowTextA(fixture.window(), own, sizeof own);
  EXPECT_STREQ(own, "element test host") << "the window keeps its own text";
  // A null text pointer empties the label.
  host.WndProc(WM_SETTEXT, 0, 0);
  EXPECT_EQ(title.Text(), "");
}

TEST(HostTitle, AHostWithoutATitleTakesSetTextAndShowsItNowhere) {
  // With FRAME_CLOSE alone there is one caption button and no title label.
  ElementTestHost fixture(TitledHost(FRAME_CLOSE));
  UIHost& host = fixture.host();
  EXPECT_EQ(host.caption().title(), nullptr);
  ASSERT_EQ(host.caption().buttonCount(), 1u);
  // Answered TRUE here too, though the text goes nowhere.
  EXPECT_EQ(host.WndProc(WM_SETTEXT, 0, reinterpret_cast<LPARAM>("ignored")), TRUE);
  EXPECT_EQ(host.caption().title(), nullptr) << "no label is made for it";
  char own[64] = {};
  GetWindowTextA(fixture.window(), own, sizeof own);
  EXPECT_STREQ(own, "element test host") << "nor does the window take it";
}

}  // namespace
