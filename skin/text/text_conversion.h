#pragma once
// Conversions between the program's GBK texts and the UTF-16 texts GDI+
// and the wide Windows calls take. Code page 0 means the ANSI code page,
// which is 936 wherever this program runs.
#include <string>

// The UTF-16 form of text. An empty text gives an empty result.
std::wstring AnsiToWide(const std::string& text, unsigned codePage = 0);

// The text in the given code page of a UTF-16 text, up to its first zero.
std::string WideToAnsi(const std::wstring& wide, unsigned codePage = 0);
std::string WideToAnsi(const wchar_t* wide, unsigned codePage = 0);
