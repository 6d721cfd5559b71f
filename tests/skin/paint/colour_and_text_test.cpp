#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "skin/paint/colour.h"
#include "skin/text/text_conversion.h"

namespace {

TEST(ArgbFromColour, SwapsRedAndBlueAndPutsTheAlphaOnTop) {
  struct Case { std::uint32_t colour; std::uint32_t alpha; std::uint32_t argb; };
  const Case cases[] = {
      {0x000000FF, 255, 0xFFFF0000},  // COLORREF red is ARGB red
      {0x00000000, 210, 0xD2000000},
      {0x00FF8800, 255, 0xFF0088FF},
      {0xAB123456, 128, 0x80563412},  // the colour's top byte is dropped
      {0x00FFFFFF, 0x1F0, 0xF0FFFFFF},  // only the alpha's low byte counts
      {0x00C68630, 230, 0xE63086C6},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ArgbFromColour(c.colour, c.alpha), c.argb) << std::hex << c.colour << " alpha " << c.alpha;
  }
  EXPECT_EQ(ArgbFromColour(0x00CCC3B7), 0xFFB7C3CCu) << "alpha defaults to opaque";
}

TEST(TextConversion, GbkTextsRoundTripThroughUtf16) {
  // Narrow literals are GBK, wide ones UTF-16: both come from the same source.
  struct Case { std::string gbk; std::wstring wide; };
  const Case cases[] = {
      {"宋体", L"宋体"},
      {"提示：", L"提示："},
      {"否(&N)", L"否(&N)"},
      {"Tahoma", L"Tahoma"},
      {"连连看角色 v1.0", L"连连看角色 v1.0"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(AnsiToWide(c.gbk), c.wide);
    EXPECT_EQ(WideToAnsi(c.wide), c.gbk);
    EXPECT_EQ(WideToAnsi(AnsiToWide(c.gbk)), c.gbk);
  }
}

TEST(TextConversion, EmptyAndAsciiTexts) {
  EXPECT_TRUE(AnsiToWide("").empty());
  EXPECT_TRUE(WideToAnsi(L"").empty());
  EXPECT_TRUE(WideToAnsi(static_cast<const wchar_t*>(nullptr)).empty());
  // One UTF-16 unit per ASCII byte, terminator not counted.
  const std::wstring wide = AnsiToWide("Ex_DirectUI");
  EXPECT_EQ(wide.size(), 11u);
  EXPECT_EQ(wide, L"Ex_DirectUI");
  // Conversion stops at the first zero byte.
  EXPECT_EQ(AnsiToWide(std::string("ab\0cd", 5)), L"ab");
  // Conversion stops at the first zero unit.
  EXPECT_EQ(WideToAnsi(std::wstring(L"ab\0cd", 5)), "ab");
}

TEST(TextConversion, ExplicitCodePageOverridesTheAnsiCodePage) {
  // UTF-8 bytes of "宋" under code page 65001.
  EXPECT_EQ(AnsiToWide("\xE5\xAE\x8B", 65001), L"宋");
  EXPECT_EQ(WideToAnsi(L"宋", 65001), "\xE5\xAE\x8B");
}

}  // namespace
