#pragma once
// Comparing a recorded message sequence with an expected one, in the manner
// of the message tests of the Windows control suites: a table of expected
// messages, each checking only what it says (the message alone, or its
// wParam and lParam too), entries marked optional that may be missing
// (messages a system sends on some versions only), and separator marks
// that split one recording into the steps of a test, so that a message
// that comes a step too early or too late fails.
//
//   recorder.Mark();  // in the recording, between two steps
//   EXPECT_TRUE(MatchesSequence(recorded, {
//       {UIM_KILLFOCUS}, {UIM_MOUSELEAVE}, Optional(WM_NCPAINT),
//       kSeparatorEntry,
//       {UIM_DISABLE, 0, 1, kCheckWParam | kCheckLParam}}));
//
// Portable (no windows.h): the numbers are plain integers, so the matcher
// is tested natively and serves any recorder that produces RecordedMessage.
#include <cstdint>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

// One message as a recorder saw it.
struct RecordedMessage {
  std::uint32_t message = 0;
  std::uintptr_t wParam = 0;
  std::intptr_t lParam = 0;
  bool operator==(const RecordedMessage& o) const {
    return message == o.message && wParam == o.wParam && lParam == o.lParam;
  }
};

// The mark a recorder puts between two steps of a test; no real message
// has this number (messages end at 0xFFFF below the registered range's end).
constexpr std::uint32_t kSeparatorMessage = 0xFFFFFFFFu;
constexpr RecordedMessage kSeparatorMark{kSeparatorMessage, 0, 0};

inline std::ostream& operator<<(std::ostream& out, const RecordedMessage& m) {
  if (m.message == kSeparatorMessage) return out << "{--- separator ---}";
  return out << "{0x" << std::hex << m.message << ", 0x" << m.wParam << ", " << std::dec << m.lParam << "}";
}

// What an expected entry checks besides the message number.
enum MessageCheck : unsigned {
  kCheckMessage = 0,     // the number alone
  kCheckWParam = 1,
  kCheckLParam = 2,
  kOptionalEntry = 4,    // may be missing from the recording
};

struct ExpectedMessage {
  std::uint32_t message = 0;
  std::uintptr_t wParam = 0;
  std::intptr_t lParam = 0;
  unsigned checks = kCheckMessage;
};

// The entry that matches a separator mark (and nothing else).
constexpr ExpectedMessage kSeparatorEntry{kSeparatorMessage, 0, 0, kCheckMessage};

// An expected message that may be missing.
inline ExpectedMessage Optional(std::uint32_t message) { return ExpectedMessage{message, 0, 0, kOptionalEntry}; }
// An expected message with both parameters checked.
inline ExpectedMessage Exactly(std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam) {
  return ExpectedMessage{message, wParam, lParam, kCheckWParam | kCheckLParam};
}

inline bool EntryMatches(const ExpectedMessage& expected, const RecordedMessage& seen) {
  if (expected.message != seen.message) return false;
  if ((expected.checks & kCheckWParam) && expected.wParam != seen.wParam) return false;
  if ((expected.checks & kCheckLParam) && expected.lParam != seen.lParam) return false;
  return true;
}

// Success when the recording is the expected sequence: every entry matched
// in order, optional entries allowed to be missing, nothing left over on
// either side. An optional entry never takes a message that a later
// required entry needs (every way of skipping optional entries is tried).
// On failure, the message says how far the two agree and shows the
// recording.
inline ::testing::AssertionResult MatchesSequence(const std::vector<RecordedMessage>& recorded,
                                                   const std::vector<ExpectedMessage>& expected) {
  const std::size_t entries = expected.size();
  const std::size_t seen = recorded.size();
  // reach[e][r]: the first e entries can account for the first r messages.
  std::vector<std::vector<bool>> reach(entries + 1, std::vector<bool>(seen + 1, false));
  reach[0][0] = true;
  std::size_t agreedEntries = 0;
  std::size_t agreedMessages = 0;
  for (std::size_t e = 0; e <= entries; ++e) {
    for (std::size_t r = 0; r <= seen; ++r) {
      if (!reach[e][r]) continue;
      if (e > agreedEntries || (e == agreedEntries && r > agreedMessages)) {
        agreedEntries = e;
        agreedMessages = r;
      }
      if (e == entries) continue;
      if (expected[e].checks & kOptionalEntry) reach[e + 1][r] = true;
      if (r < seen && EntryMatches(expected[e], recorded[r])) reach[e + 1][r + 1] = true;
    }
  }
  if (reach[entries][seen]) return ::testing::AssertionSuccess();

  ::testing::AssertionResult failure = ::testing::AssertionFailure();
  failure << "the sequences agree up to expected entry " << agreedEntries << " and recorded message "
          << agreedMessages << "; ";
  if (agreedEntries < entries) {
    std::ostringstream number;  // AssertionResult keeps no stream flags between values
    number << std::hex << expected[agreedEntries].message;
    failure << "expected message 0x" << number.str() << " next, ";
  } else {
    failure << "no more messages expected, ";
  }
  if (agreedMessages < seen) {
    std::ostringstream shown;
    shown << recorded[agreedMessages];
    failure << "recorded " << shown.str();
  } else {
    failure << "the recording ended";
  }
  failure << "\n  recorded:";
  std::ostringstream all;
  for (const RecordedMessage& m : recorded) all << " " << m;
  failure << all.str();
  return failure;
}
