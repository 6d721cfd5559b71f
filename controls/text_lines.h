#pragma once
// Texts as the controls show them. Portable.
#include <functional>
#include <string>
#include <vector>

// A text with every line end made a lone LF: CR LF and a lone CR end a line
// just as LF does. GDI+ breaks lines at LF alone, the same on every system.
std::string WithLfLineEnds(const std::string& text);

// The width in pixels of one line of text as it will be drawn.
using LineWidth = std::function<float(const std::wstring& line)>;

// The lines a box `width` pixels wide shows of `text`, broken as Windows
// lays out such text: CR LF, a lone LF and a lone CR end a line (a line end
// at the very end of the text starts no further line); a line that does not
// fit breaks after a run of spaces, before or after any CJK character, but
// never before closing punctuation ("，", "！", ")", ...) nor after opening
// punctuation ("（", "【", ...); spaces where a line breaks are dropped; a
// word wider than the box breaks between its characters. Every line keeps
// at least one character, so a width of 0 still ends.
//
// The controls draw the lines themselves because Wine's GDI+ breaks lines at
// spaces only: a Chinese sentence would stand on a line of its own.
std::vector<std::wstring> WrapLines(const std::wstring& text, float width, const LineWidth& lineWidth);
