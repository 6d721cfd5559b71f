// The main window's texts byte for byte: the GBK bytes, checked against
// lengths and hashes worked out from the texts with iconv, not with this
// compiler's character-set conversion, and their line structure.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "app/main_window_texts.h"

namespace {

// FNV-1a with the standard 64-bit offset basis and prime; reading each byte as unsigned char keeps
// GBK bytes of 0x80 and above from sign-extending before the XOR.
std::uint64_t Fnv1a64(const std::string& bytes) {
  std::uint64_t hash = 0xcbf29ce484222325ull;
  for (unsigned char b : bytes) hash = (hash ^ b) * 0x100000001b3ull;
  return hash;
}

// Splits at every separator and always returns at least one piece: "a\r\nb\r\n" gives {"a", "b",
// ""}, since the last find leaves start at 6 and substr(6) is empty. That trailing empty piece is
// what the empty-line check below catches.
std::vector<std::string> SplitAt(const std::string& text, const std::string& separator) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (std::size_t at; (at = text.find(separator, start)) != std::string::npos; start = at + separator.size())
    parts.push_back(text.substr(start, at - start));
  parts.push_back(text.substr(start));
  return parts;
}

// substr with position 0 never throws; a text shorter than `length` comes back whole, so the
// comparison fails instead.
std::string StartOf(const std::string& text, std::size_t length) { return text.substr(0, length); }

// Each case checks the byte length, the leading bytes and, when the hash is non-zero, the FNV
// hash. In every zero-hash case the expected start is as long as the whole text, so the start
// comparison already covers every byte.
TEST(MainWindowTexts, AreTheGbkBytesOfTheTexts) {
  const struct {
    const char* name;
    std::string text;
    std::size_t length;
    std::uint64_t hash;
    std::string start;  // GBK, as iconv gives it
  } cases[] = {
      {"notice", NoticeText(), 214, 0x5866b496e04468c7ull, "\x20\xa1\xa4\x20\x20\x20\xb1\xbe"},  // " ·   本"
      {"tool description", ToolDescription(), 566, 0x96a2cd6279f0dbfdull,
       "\xb9\xa4\xbe\xdf\xcb\xb5\xc3\xf7\xa3\xba"},  // "工具说明："
      {"operating instructions", OperatingInstructions(), 818, 0xe2e47fe60adad3f5ull,
       "\xb2\xd9\xd7\xf7\xcb\xb5\xc3\xf7\xa3\xba"},  // "操作说明："
      {"closing question", kClosingQuestion, 37, 0,
       "\xc8\xe7\xb9\xfb\xd3\xd0\xca\xb2\xc3\xb4\xd2\xc9\xce\xca\xbb\xf2"
       "\xd5\xdf\x42\x55\x47\xca\xc7\xb7\xf1\xcf\xf2\xd7\xf7\xd5\xdf\xb7"
       "\xb4\xc0\xa1\xa3\xbf"},
      {"closing caption", kClosingCaption, 28, 0,
       "\x53\x65\x6e\x64\x72\x61\x67\x7a\x73\x20\x5b\x6b\x76\x70\x37\x37\x33\x31\x5d\x20\xd3\xd1\xc7\xe9\xcc\xe1"
       "\xca\xbe"},
      {"description title", ToolDescriptionTitle(), 19 + 26 + 11, 0,
       "\x53\x65\x6e\x64\x72\x61\x67\x7a\x73\xce\xc2\xdc\xb0\xcc\xe1\xca\xbe\xa3\xba"
       "https://forum.example.org/ ID:kvp7731"},
      {"instructions title", OperatingInstructionsTitle(), 20 + 26, 0,
       "\x53\x65\x6e\x64\x72\x61\xc8\xed\xbc\xfe\xce\xc2\xdc\xb0\xcc\xe1\xca\xbe\xa3\xba"
       "https://forum.example.org/"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.length, c.text.size());
    EXPECT_EQ(c.start, StartOf(c.text, c.start.size()));
    if (c.hash != 0) {
      EXPECT_EQ(c.hash, Fnv1a64(c.text));
    }
  }
}

// Splitting on CR LF gives three pieces only if exactly two CR LF pairs occur; the last piece
// keeps its lone LF. The counts of three LF and two CR then rule out any other line end.
TEST(MainWindowTexts, TheNoticeHasTwoCrLfLinesAndOneEndedByALoneLf) {
  const std::string notice = NoticeText();
  const std::vector<std::string> lines = SplitAt(notice, "\r\n");
  ASSERT_EQ(3u, lines.size());
  EXPECT_EQ(" \xa1\xa4   ", StartOf(lines[0], 6));     // a space, "·", three spaces
  EXPECT_EQ(" \xa1\xa4  \xbd", StartOf(lines[1], 6));  // a space, "·", two spaces, "进"
  EXPECT_EQ("After entering the game press the \"Home button\" can experience the full screen\n", lines[2]);
  EXPECT_EQ(3, std::count(notice.begin(), notice.end(), '\n'));
  EXPECT_EQ(2, std::count(notice.begin(), notice.end(), '\r'));
}

TEST(MainWindowTexts, DescriptionAndInstructionsAreLinesJoinedByCrLf) {
  const std::string forumLine = std::string("Halvern [") + kForumAddress + "]";
  const struct {
    const char* name;
    std::string text;
    std::size_t lines;
    // Pairs of 1-based line number and the exact count of dashes that line must consist of.
    std::vector<std::pair<std::size_t, std::size_t>> dashLines;  // line number (from 1), dash count
  } cases[] = {
      {"tool description", ToolDescription(), 13, {{3, 51}, {5, 51}, {8, 51}, {13, 52}}},
      {"operating instructions", OperatingInstructions(), 16, {{3, 72}, {5, 72}, {9, 72}, {13, 72}, {16, 72}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<std::string> lines = SplitAt(c.text, "\r\n");
    ASSERT_EQ(c.lines, lines.size());
    // The second line of both texts must be the forum line built from kForumAddress.
    EXPECT_EQ(forumLine, lines[1]);
    for (const std::string& line : lines) {
      // A CR or LF left inside a piece means a line end other than the CR LF pair that SplitAt
      // removed.
      EXPECT_EQ(std::string::npos, line.find_first_of("\r\n")) << "a line end other than CR LF";
      EXPECT_FALSE(line.empty()) << "an empty line, or a line end after the last line";
    }
    // The 1-based line number is turned into a vector index by subtracting one.
    for (const auto& dashes : c.dashLines) EXPECT_EQ(std::string(dashes.second, '-'), lines[dashes.first - 1]);
  }
}

TEST(MainWindowTexts, AddressesArePlaceholdersOnTheReservedExampleDomain) {
  // find returning 0 requires the prefix at the very start, not merely somewhere in the address.
  for (const std::string address : {kForumAddress, kFeedbackPage})
    EXPECT_EQ(0u, address.find("https://forum.example.org/")) << address;
}

}  // namespace
