#pragma once
// Access keys from captions: the character after the first "&" of a caption
// is the key its element answers to ("是(&Y)" answers to Y).
#include <string>

// The byte after the first "&" as a signed 8-bit value; 0 when the caption
// has no "&" or ends with it. A key of 0 removes an element's key.
int AccessKeyOfCaption(const std::string& caption);
