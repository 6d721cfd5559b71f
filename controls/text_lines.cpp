/*
 * Breaks text into display lines. WrapLines splits the text at line ends into paragraphs and gives
 * each one to a new ParagraphWrapper. The wrapper walks the break chances from MayBreakBetween and
 * adds each unbreakable piece to the current line if it fits; otherwise it starts a new line.
 * Pieces still too wide are split between characters. Widths come from the caller's LineWidth and
 * are measured without trailing spaces, so spaces at a break take up no room.
 */
#include "controls/text_lines.h"

#include <cwchar>

namespace {

bool IsSpace(wchar_t c) { return c == L' ' || c == L'\t' || c == 0x3000; }

// Characters a line may break before and after: CJK ideographs, kana,
// hangul, CJK punctuation and the fullwidth forms.
bool IsCjk(wchar_t c) {
  return (c >= 0x1100 && c <= 0x11FF) || (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7AF) ||
         (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFFEF);
}

// No line starts with one of these.
bool IsClosing(wchar_t c) {
  static const wchar_t kClosing[] =
      L"!),.:;?]}%"
      L"\x3001\x3002\xFF0C\xFF0E\xFF1A\xFF1B\xFF1F\xFF01\xFF09\xFF3D\xFF5D"
      L"\x3015\x3009\x300B\x300D\x300F\x3011\x3017\x3019\x301B\x2019\x201D\x2026";
  return c != 0 && std::wcschr(kClosing, c) != nullptr;
}

// No line ends with one of these.
bool IsOpening(wchar_t c) {
  static const wchar_t kOpening[] =
      L"([{\xFF08\xFF3B\xFF5B\x3014\x3008\x300A\x300C\x300E\x3010\x3016\x3018\x301A\x2018\x201C";
  return c != 0 && std::wcschr(kOpening, c) != nullptr;
}

bool MayBreakBetween(wchar_t before, wchar_t after) {
  // In "a b" there is no break between 'a' and ' ', but there is one between ' ' and 'b', so the
  // spaces stay with the piece before them.
  if (IsSpace(after) || IsClosing(after) || IsOpening(before)) return false;
  // Two Latin letters never break, so a word stays one piece.
  return IsSpace(before) || IsCjk(before) || IsCjk(after);
}

std::wstring WithoutTrailingSpaces(const std::wstring& line) {
  std::size_t end = line.size();
  while (end > 0 && IsSpace(line[end - 1])) --end;
  return line.substr(0, end);
}

bool Blank(const std::wstring& line) { return WithoutTrailingSpaces(line).empty(); }

class ParagraphWrapper {
 public:
  ParagraphWrapper(float width, const LineWidth& lineWidth, std::vector<std::wstring>& lines)
      : width_(width), lineWidth_(lineWidth), lines_(lines) {}

  void Wrap(const std::wstring& paragraph) {
    std::size_t start = 0;
    for (std::size_t i = 1; i <= paragraph.size(); ++i) {
      // When i reaches the paragraph's size, the last piece is always added.
      if (i < paragraph.size() && !MayBreakBetween(paragraph[i - 1], paragraph[i])) continue;
      Add(paragraph.substr(start, i - start));
      start = i;
    }
    // The current line is always pushed, so an empty paragraph gives one empty line.
    lines_.push_back(WithoutTrailingSpaces(line_));
  }

 private:
  bool Fits(const std::wstring& line) const { return lineWidth_(WithoutTrailingSpaces(line)) <= width_; }

  // One piece that no break may split, with the spaces after it.
  void Add(const std::wstring& piece) {
    // A blank line takes the piece even when it does not fit, so every line gets at least one
    // piece.
    if (!Blank(line_) && !Fits(line_ + piece)) {
      lines_.push_back(WithoutTrailingSpaces(line_));
      line_ = piece;
    } else {
      line_ += piece;
    }
    // A piece wider than the box on its own: break it between characters.
    while (WithoutTrailingSpaces(line_).size() > 1 && !Fits(line_)) {
      std::size_t keep = 1;
      while (keep + 1 < line_.size() && Fits(line_.substr(0, keep + 1))) ++keep;
      lines_.push_back(WithoutTrailingSpaces(line_.substr(0, keep)));
      line_.erase(0, keep);
    }
  }

  float width_;
  const LineWidth& lineWidth_;
  std::vector<std::wstring>& lines_;
  std::wstring line_;
};

}  // namespace

std::string WithLfLineEnds(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r') {
      out += text[i];
      continue;
    }
    out += '\n';
    // CR LF becomes a single LF, not two.
    if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
  }
  return out;
}

std::vector<std::wstring> WrapLines(const std::wstring& text, float width, const LineWidth& lineWidth) {
  std::vector<std::wstring> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = start;
    while (end < text.size() && text[end] != L'\n' && text[end] != L'\r') ++end;
    ParagraphWrapper(width, lineWidth, lines).Wrap(text.substr(start, end - start));
    // CR LF is skipped as one line end; a line end at the very end leaves start equal to the size,
    // so no empty line follows it.
    if (end < text.size() && text[end] == L'\r' && end + 1 < text.size() && text[end + 1] == L'\n') ++end;
    start = end + 1;
  }
  return lines;
}
