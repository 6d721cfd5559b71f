/*
 * Converts between a code page and UTF-16 in two calls: the first asks for the length including
 * the terminator, the second fills a buffer of exactly that length.
 */
#include "skin/text/text_conversion.h"

#include <windows.h>

#include <vector>

std::wstring AnsiToWide(const std::string& text, unsigned codePage) {
  if (text.empty()) return std::wstring();
  // First call: units needed, terminator included.
  const int units = MultiByteToWideChar(codePage, 0, text.c_str(), -1, nullptr, 0);
  // A length of 0 or less means the conversion failed, and the result is then empty.
  if (units <= 0) return std::wstring();
  std::vector<wchar_t> buffer(static_cast<size_t>(units), L'\0');
  MultiByteToWideChar(codePage, 0, text.c_str(), -1, buffer.data(), units);
  // Built up to the buffer's first zero, which drops the terminator.
  return std::wstring(buffer.data());
}

std::string WideToAnsi(const wchar_t* wide, unsigned codePage) {
  if (wide == nullptr || *wide == L'\0') return std::string();
  const int bytes = WideCharToMultiByte(codePage, 0, wide, -1, nullptr, 0, nullptr, nullptr);
  if (bytes <= 0) return std::string();
  std::vector<char> buffer(static_cast<size_t>(bytes), '\0');
  WideCharToMultiByte(codePage, 0, wide, -1, buffer.data(), bytes, nullptr, nullptr);
  return std::string(buffer.data());
}

std::string WideToAnsi(const std::wstring& wide, unsigned codePage) {
  return WideToAnsi(wide.c_str(), codePage);
}
