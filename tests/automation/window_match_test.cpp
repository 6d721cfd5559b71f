/*
 * Table-driven tests of the window-matching helpers, which read text as double-byte characters:
 * ASCII case folding and pattern hits apply only where a character starts, never to the second
 * byte of a two-byte character. Each loop wraps its case in SCOPED_TRACE so a failure names the
 * case. TitleMatches is also checked for quote anchoring: a leading quote ties the pattern to the
 * title's start, a trailing one to its end, and both to the whole title.
 */
#include "automation/window_match.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// "丄" is the two bytes 0x81 0x41: its second byte is the ASCII letter 'A'.
// "啊阿" is B0 A1 B0 A2, and "“" is A1 B0: the middle two bytes of "啊阿".
const std::string kTrailA = "\x81\x41";

TEST(AsciiLower, FoldsOnlyLettersThatStandAlone) {
  struct Case {
    const char* name;
    std::string text;
    std::string expected;
  };
  // In the kTrailA case only the final 'A' folds. The first 'A' is the second byte of a character.
  // A lead byte at the end, with nothing after it, is kept unchanged.
  const Case cases[] = {
      {"plain ASCII", "Automation_Win_TESTS.EXE", "automation_win_tests.exe"},
      {"digits and punctuation kept", "A-1_Z.[@]", "a-1_z.[@]"},
      {"Chinese kept", "连连看角色.EXE", "连连看角色.exe"},
      {"second byte 'A' of a character kept", kTrailA + "A", kTrailA + "a"},
      {"lead byte cut off at the end", "AB\x81", "ab\x81"},
      {"empty", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.expected, AsciiLower(c.text));
  }
}

TEST(ProcessNameMatches, IgnoresAsciiCaseOnly) {
  struct Case {
    const char* exe;
    std::string wanted;
    bool matches;
  };
  // The last case shows that folding is decided per character. The two second bytes differ only in
  // ASCII case, but they belong to different characters, so the names do not match.
  const Case cases[] = {
      {"game.exe", "GAME.EXE", true},
      {"Game.Exe", "gAME.eXE", true},
      {"game.exe", "game.ex", false},
      {"game.exe", "game.exe ", false},
      {"游戏.exe", "游戏.EXE", true},
      // Two different characters whose second bytes differ only in case.
      {"\x81\x41.exe", "\x81\x61.exe", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.exe) + " vs " + c.wanted);
    EXPECT_EQ(c.matches, ProcessNameMatches(c.exe, c.wanted));
  }
}

TEST(FindAtCharBoundary, MatchesStartOnlyWhereACharacterStarts) {
  struct Case {
    const char* name;
    std::string text;
    std::string pattern;
    std::size_t expected;
  };
  constexpr std::size_t npos = std::string::npos;
  // Expected values are byte offsets. In the later-boundary case the text is B0 A1 B0 A2 A1 B0.
  // The pattern's bytes A1 B0 first occur at offset 1, which straddles two characters, so the
  // search moves on to offset 4. An empty pattern is found at 0.
  const Case cases[] = {
      {"ASCII anywhere", "abcabc", "ca", 2},
      {"not present", "abc", "abd", npos},
      {"pattern longer than text", "ab", "abc", npos},
      {"empty pattern", "abc", "", 0},
      {"Chinese at its boundary", "啊阿", "阿", 2},
      {"bytes across two characters", "啊阿", "“", npos},
      {"ASCII equal to a second byte", kTrailA, "A", npos},
      {"same ASCII after the character", kTrailA + "A", "A", 2},
      {"later boundary after a straddling hit", "啊阿“", "“", 4},
      {"lead byte cut off at the end", "a\xB0", "\xB0", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.expected, FindAtCharBoundary(c.text, c.pattern));
  }
}

TEST(TitleMatches, QuotesAnchorThePatternToTheTitlesEnds) {
  struct Case {
    const char* name;
    std::string title;
    std::string pattern;
    bool matches;
  };
  // Titles are compared byte for byte with case kept. A fragment that lines up only across a
  // character boundary, or starts on a second byte, does not count as found.
  const Case cases[] = {
      {"fragment anywhere", "棋牌大厅 - 连连看角色版", "连连看角色", true},
      {"fragment missing", "连连看 角色", "连连看角色", false},
      {"quoted: the whole title", "连连看角色 测试", "'连连看角色 测试'", true},
      {"quoted: a part is not enough", "连连看角色 测试", "'连连看角色'", false},
      {"leading quote: title begins with it", "连连看角色 测试", "'连连看", true},
      {"leading quote: title does not begin with it", "连连看角色 测试", "'测试", false},
      {"trailing quote: title ends with it", "连连看角色 测试", "测试'", true},
      {"trailing quote: title does not end with it", "连连看角色 测试", "角色'", false},
      {"quoted empty title", "", "''", true},
      {"quotes inside the title count as bytes", "他说'好'", "'好'", true},
      {"case matters in titles", "Board", "board", false},
      {"no match across a character boundary", "啊阿", "“", false},
      {"second byte is not a character", "x" + kTrailA, "A", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.matches, TitleMatches(c.title, c.pattern));
  }
}

}  // namespace
