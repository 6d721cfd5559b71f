// The sequence matcher the message-order tests rely on: a matcher that
// passed a wrong sequence would make every one of them worthless.
#include "tests/support/message_sequence.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// kB is 0x101 and kC is 0x102, the hex forms the failure-message test looks for.
constexpr std::uint32_t kA = 0x100, kB = 0x101, kC = 0x102;

TEST(MatchesSequence, ComparesNumbersParametersOptionalEntriesAndSeparators) {
  struct Case {
    const char* name;
    std::vector<RecordedMessage> recorded;
    std::vector<ExpectedMessage> expected;
    bool matches;
  };
  // Each row gives a recording, the expected table and the verdict. The optional rows prove that a
  // missing optional entry is skipped and that an optional entry never swallows a message a later
  // required entry needs. For example, recording {kA} against {Optional(kA), {kA}} matches only by
  // skipping the optional entry. The separator rows prove that a message on the wrong side of a
  // mark fails.
  const Case cases[] = {
      {"equal", {{kA, 1, 2}, {kB, 3, 4}}, {{kA}, {kB}}, true},
      {"both empty", {}, {}, true},
      {"order matters", {{kB, 0, 0}, {kA, 0, 0}}, {{kA}, {kB}}, false},
      {"a message missing", {{kA, 0, 0}}, {{kA}, {kB}}, false},
      {"a message too many", {{kA, 0, 0}, {kB, 0, 0}}, {{kA}}, false},
      {"parameters unchecked unless asked", {{kA, 7, 8}}, {{kA, 1, 2}}, true},
      {"wParam checked", {{kA, 7, 8}}, {{kA, 7, 0, kCheckWParam}}, true},
      {"wParam differs", {{kA, 7, 8}}, {{kA, 6, 8, kCheckWParam}}, false},
      {"lParam differs", {{kA, 7, 8}}, {Exactly(kA, 7, 9)}, false},
      {"negative lParam", {{kA, 0, -1}}, {Exactly(kA, 0, -1)}, true},
      {"optional present", {{kA, 0, 0}, {kB, 0, 0}, {kC, 0, 0}}, {{kA}, Optional(kB), {kC}}, true},
      {"optional missing", {{kA, 0, 0}, {kC, 0, 0}}, {{kA}, Optional(kB), {kC}}, true},
      {"optional at the end missing", {{kA, 0, 0}}, {{kA}, Optional(kB)}, true},
      {"optional does not excuse another message", {{kA, 0, 0}, {kC, 0, 0}, {kC, 0, 0}}, {{kA}, Optional(kB), {kC}},
       false},
      {"optional leaves its message to a required entry", {{kA, 0, 0}}, {Optional(kA), {kA}}, true},
      {"separator splits steps", {{kA, 0, 0}, kSeparatorMark, {kB, 0, 0}}, {{kA}, kSeparatorEntry, {kB}}, true},
      {"a message a step too late", {kSeparatorMark, {kA, 0, 0}, {kB, 0, 0}}, {{kA}, kSeparatorEntry, {kB}}, false},
      {"a message a step too early", {{kA, 0, 0}, {kB, 0, 0}, kSeparatorMark}, {{kA}, kSeparatorEntry, {kB}}, false},
      {"a separator expected but not recorded", {{kA, 0, 0}}, {{kA}, kSeparatorEntry}, false},
  };
  for (const Case& c : cases) {
    // Only the verdict is compared here, so the AssertionResult is cast to bool, and the case name
    // tells which row failed.
    EXPECT_EQ(static_cast<bool>(MatchesSequence(c.recorded, c.expected)), c.matches) << c.name;
  }
}

TEST(MatchesSequence, AFailureShowsWhereTheSequencesPart) {
  // Entry 0 takes kA, and then kB meets kC, so the furthest agreement is entry 1 and message 1.
  // The text must name kB as 0x101 and show the recorded {kC, 5, 6} as {0x102, 0x5, 6}.
  const ::testing::AssertionResult result = MatchesSequence({{kA, 0, 0}, {kC, 5, 6}}, {{kA}, {kB}});
  ASSERT_FALSE(result);
  const std::string message = result.message();
  EXPECT_NE(message.find("expected entry 1"), std::string::npos) << message;
  EXPECT_NE(message.find("0x101"), std::string::npos) << message;
  EXPECT_NE(message.find("{0x102, 0x5, 6}"), std::string::npos) << message;
}

}  // namespace
