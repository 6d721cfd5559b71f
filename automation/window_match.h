#pragma once
// The finder's criteria on plain GBK texts, kept apart from the Windows
// enumeration so they can be checked without a desktop.
//
// Texts are code page 936: a byte of 0x80 or above starts a two-byte
// character, whose second byte may be any value, ASCII letters included.
#include <cstddef>
#include <string>
#include <string_view>

// Lower-cases the ASCII letters A-Z that stand as characters of their own;
// the second byte of a two-byte character is never touched.
std::string AsciiLower(std::string_view text);

// Position of the first occurrence of pattern in text that starts at a
// character boundary, or npos. An empty pattern occurs at 0.
std::size_t FindAtCharBoundary(std::string_view text, std::string_view pattern);

// Executable file names compare equal after AsciiLower of both.
bool ProcessNameMatches(std::string_view exeFileName, std::string_view processName);

// The pattern must occur, at a character boundary, in the title wrapped in
// single quotes: "'x'" asks for the whole title x, "'x" for a title that
// begins with x, "x'" for one that ends with it, "x" for x anywhere.
bool TitleMatches(std::string_view title, std::string_view pattern);
