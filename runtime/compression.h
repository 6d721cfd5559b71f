#pragma once
// Data compression facility: an 8-byte header (0x033E0F0D, then the input
// length, both 32-bit little-endian) followed by a zlib stream at level 6.
#include "runtime/bytes.h"

// The header alone for empty input; an empty result when zlib fails.
Bytes CompressData(const Bytes& input);
