#include "automation/window_match.h"

namespace {

bool StartsTwoByteCharacter(char byte) { return static_cast<unsigned char>(byte) >= 0x80; }

// Width in bytes of the character starting at text[at]; a lead byte cut off
// at the end of the text counts as one character of its own.
std::size_t CharacterWidth(std::string_view text, std::size_t at) {
  return StartsTwoByteCharacter(text[at]) && at + 1 < text.size() ? 2 : 1;
}

}  // namespace

std::string AsciiLower(std::string_view text) {
  std::string lowered(text);
  for (std::size_t at = 0; at < lowered.size(); at += CharacterWidth(lowered, at)) {
    char& c = lowered[at];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lowered;
}

std::size_t FindAtCharBoundary(std::string_view text, std::string_view pattern) {
  if (pattern.size() > text.size()) return std::string_view::npos;
  const std::size_t lastStart = text.size() - pattern.size();
  for (std::size_t at = 0; at <= lastStart; at += CharacterWidth(text, at)) {
    if (text.compare(at, pattern.size(), pattern) == 0) return at;
  }
  return std::string_view::npos;
}

bool ProcessNameMatches(std::string_view exeFileName, std::string_view processName) {
  return AsciiLower(exeFileName) == AsciiLower(processName);
}

bool TitleMatches(std::string_view title, std::string_view pattern) {
  std::string quoted;
  quoted.reserve(title.size() + 2);
  quoted.append(1, '\'').append(title).append(1, '\'');
  return FindAtCharBoundary(quoted, pattern) != std::string_view::npos;
}
