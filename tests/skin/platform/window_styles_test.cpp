// Style-bit helpers: what they read, what they write, and that they write
// nothing (no WM_STYLECHANGING reaches the window) when nothing would change.
#include <gtest/gtest.h>

#include "skin/platform/window_styles.h"
#include "tests/skin/support/host_test_window.h"

namespace {

// A hidden window that counts the style writes it is told about.
struct StyledWindow {
  // writes is declared before window, so it is already 0 when the window is created and the
  // handler, capturing this, starts counting.
  StyledWindow(DWORD style, DWORD exStyle)
      : window(style, exStyle, 0, 0, 100, 80, [this](HWND, UINT message, WPARAM, LPARAM, LRESULT&) {
          // The handler only counts WM_STYLECHANGING and returns false, so the message still gets
          // its default handling.
          if (message == WM_STYLECHANGING) ++writes;
          return false;
        }) {
    writes = 0;  // creation itself is not counted
  }
  // Reads the current style word straight from the window, so checks see exactly what was written.
  DWORD Style() const { return static_cast<DWORD>(GetWindowLongA(window.get(), GWL_STYLE)); }
  DWORD ExStyle() const { return static_cast<DWORD>(GetWindowLongA(window.get(), GWL_EXSTYLE)); }

  int writes = 0;
  HostTestWindow window;
};

constexpr DWORD kBase = WS_POPUP | WS_SYSMENU;
constexpr DWORD kBaseEx = WS_EX_TOOLWINDOW;

// HasStyleBit is true when any bit of the mask is set in the word chosen by the extended flag;
// reading it must write nothing, hence zero writes at the end.
TEST(StyleBits, HasStyleBitIsTrueWhenAnyOfTheBitsIsSet) {
  StyledWindow w(kBase | WS_MINIMIZEBOX, kBaseEx);
  const struct { DWORD bits; bool extended; bool expected; } cases[] = {
      {WS_MINIMIZEBOX, false, true},
      {WS_MINIMIZEBOX | WS_MAXIMIZEBOX, false, true},  // one of two is enough
      {WS_MAXIMIZEBOX, false, false},
      {WS_THICKFRAME | WS_BORDER, false, false},
      {WS_EX_TOOLWINDOW, true, true},                  // the extended word
      {WS_EX_TOOLWINDOW, false, false},                // 0x80 is not in the style word
      {WS_MINIMIZEBOX, true, false},                   // 0x20000 is not in the extended word
  };
  for (const auto& c : cases) {
    EXPECT_EQ(HasStyleBit(w.window.get(), c.bits, c.extended), c.expected)
        << std::hex << c.bits << " extended " << c.extended;
  }
  EXPECT_EQ(w.writes, 0);
}

// Every case builds a fresh window with the given styles, applies one clear or set, and compares
// both style words and the number of WM_STYLECHANGING messages; a case that changes no bit expects
// zero writes.
TEST(StyleBits, ClearAndSetWriteOnlyWhenTheyChangeSomething) {
  enum Op { Clear, Set };
  const struct {
    const char* name;
    Op op;
    DWORD bits;
    bool extended;
    DWORD style, exStyle;                  // before
    DWORD expectedStyle, expectedExStyle;  // after
    int expectedWrites;
  } cases[] = {
      {"clear a set bit", Clear, WS_MINIMIZEBOX, false,
       kBase | WS_MINIMIZEBOX | WS_MAXIMIZEBOX, kBaseEx, kBase | WS_MAXIMIZEBOX, kBaseEx, 1},
      {"clear bits none of which is set", Clear, WS_THICKFRAME | WS_BORDER, false,
       kBase, kBaseEx, kBase, kBaseEx, 0},
      {"clear two bits, one set", Clear, WS_MINIMIZEBOX | WS_THICKFRAME, false,
       kBase | WS_MINIMIZEBOX, kBaseEx, kBase, kBaseEx, 1},
      {"clear an extended bit", Clear, WS_EX_TOOLWINDOW, true,
       kBase, kBaseEx, kBase, 0, 1},
      {"set a missing bit", Set, WS_MAXIMIZEBOX, false,
       kBase, kBaseEx, kBase | WS_MAXIMIZEBOX, kBaseEx, 1},
      {"set a bit already set", Set, WS_SYSMENU, false,
       kBase, kBaseEx, kBase, kBaseEx, 0},
      {"set two bits, one already set", Set, WS_MINIMIZEBOX | WS_MAXIMIZEBOX, false,
       kBase | WS_MINIMIZEBOX, kBaseEx, kBase | WS_MINIMIZEBOX, kBaseEx, 0},
      {"set the layered bit", Set, WS_EX_LAYERED, true,
       kBase, kBaseEx, kBase, kBaseEx | WS_EX_LAYERED, 1},
  };
  for (const auto& c : cases) {
    StyledWindow w(c.style, c.exStyle);
    // WS_CLIPSIBLINGS is masked out both before and after, so that bit, if present on the created
    // window, does not disturb the comparison.
    ASSERT_EQ(w.Style() & ~WS_CLIPSIBLINGS, c.style) << c.name;
    if (c.op == Clear) {
      ClearStyleBit(w.window.get(), c.bits, c.extended);
    } else {
      SetStyleBit(w.window.get(), c.bits, c.extended);
    }
    EXPECT_EQ(w.Style() & ~WS_CLIPSIBLINGS, c.expectedStyle) << c.name;
    // The extended style is compared whole, so a write may not touch extended bits outside the
    // mask.
    EXPECT_EQ(w.ExStyle(), c.expectedExStyle) << c.name;
    EXPECT_EQ(w.writes, c.expectedWrites) << c.name;
  }
}

}  // namespace
