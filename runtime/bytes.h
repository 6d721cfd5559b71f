#pragma once
// A counted byte sequence: the value type the platform layer hands around
// for file images, snapshots and compressed data. Empty means "none".
#include <cstdint>
#include <vector>

using Bytes = std::vector<std::uint8_t>;
