#pragma once
// Replaces a file's contents in one step: readers polling it see either
// the old or the new text, never a half-written one.
#include <string>

bool ReplaceFileAtomically(const std::string& path, const std::string& text);
