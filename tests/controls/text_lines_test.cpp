// Line breaking of the text box, measured in a fixed-pitch font where a
// CJK character is two units wide and everything else one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/text_lines.h"

namespace {

float FixedPitchWidth(const std::wstring& line) {
  float width = 0;
  for (wchar_t c : line) width += c >= 0x2E80 ? 2 : 1;
  return width;
}

TEST(WrapLines, BreaksAsWindowsLaysOutChineseAndLatinText) {
  const struct {
    const char* name;
    std::wstring text;
    float width;
    std::vector<std::wstring> lines;
  } cases[] = {
      {"fits on one line", L"一二三", 6, {L"一二三"}},
      {"between any two CJK characters", L"一二三四五", 6, {L"一二三", L"四五"}},
      {"Latin words at spaces, the breaking spaces dropped", L"press the Home key", 10, {L"press the", L"Home key"}},
      {"a word wider than the box between its characters", L"abcdefgh ij", 3, {L"abc", L"def", L"gh", L"ij"}},
      {"closing punctuation stays with the character before", L"一二三，四", 6, {L"一二", L"三，四"}},
      {"ASCII closing punctuation too", L"一二三!四", 6, {L"一二", L"三!四"}},
      {"opening punctuation stays with the character after", L"一二【三】", 6, {L"一二", L"【三】"}},
      {"CJK next to a Latin word breaks without a space", L"按Home键", 5, {L"按", L"Home", L"键"}},
      {"leading spaces of a line are kept", L" ·   本软件绝非", 8, {L" ·   本", L"软件绝非"}},
      {"CR LF, LF and CR end lines", L"一\r\n二\n三\r四", 100, {L"一", L"二", L"三", L"四"}},
      {"a final line end starts no line", L"一\r\n二\n", 100, {L"一", L"二"}},
      {"an empty line between two line ends", L"一\n\n二", 100, {L"一", L"", L"二"}},
      {"no text, no lines", L"", 100, {}},
      {"a width of 0 gives a character a line", L"一二 ab", 0, {L"一", L"二", L"a", L"b"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.lines, WrapLines(c.text, c.width, &FixedPitchWidth));
  }
}

TEST(WrapLines, TheNoticeWrapsBetweenCharactersNotAfterItsBullet) {
  // The notice's first line in a box 40 units wide: the line breaks inside
  // the sentence, not after " ·" (where GDI+ under Wine breaks it).
  const std::wstring line = L" ·   本软件绝非外挂！而是通过软件自动视图以后后台模拟点击的，不会检测非法不会封号!";
  const std::vector<std::wstring> lines = WrapLines(line, 40, &FixedPitchWidth);
  ASSERT_EQ(3u, lines.size());
  EXPECT_EQ(L" ·   本软件绝非外挂！而是通过软件自动视", lines[0]);
  EXPECT_EQ(L"图以后后台模拟点击的，不会检测非法不会封", lines[1]);
  EXPECT_EQ(L"号!", lines[2]);
  for (const std::wstring& l : lines) EXPECT_LE(FixedPitchWidth(l), 40);
}

}  // namespace
