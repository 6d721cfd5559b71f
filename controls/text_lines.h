#pragma once
// Texts as the controls show them. Portable.
#include <string>

// A text with every line end made a lone LF: CR LF and a lone CR end a line
// just as LF does. GDI+ breaks lines at LF alone, the same on every system.
std::string WithLfLineEnds(const std::string& text);
