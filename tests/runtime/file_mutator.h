#pragma once
// Seeded random mutations of a file's bytes for the readers' fuzz tests: a
// byte changed, a 32-bit header field set to a value that tends to break
// arithmetic, the file cut short or lengthened. Each reader's test names the
// offsets of its own header fields.
#include <cstdint>
#include <random>
#include <utility>
#include <vector>

#include "runtime/bytes.h"

class FileMutator {
 public:
  FileMutator(std::uint32_t seed, std::vector<std::size_t> fieldOffsets)
      : random_(seed), fieldOffsets_(std::move(fieldOffsets)) {}

  std::uint32_t Below(std::uint32_t limit) { return limit == 0 ? 0 : random_() % limit; }

  void Mutate(Bytes& file) {
    const std::uint32_t count = 1 + Below(4);
    for (std::uint32_t i = 0; i < count; ++i) {
      switch (Below(5)) {
        case 0:  // any byte, any value
          if (!file.empty()) file[Below(static_cast<std::uint32_t>(file.size()))] = static_cast<std::uint8_t>(random_());
          break;
        case 1:  // a header field set to a value that tends to break arithmetic
        case 2: {
          const std::size_t at = fieldOffsets_[Below(static_cast<std::uint32_t>(fieldOffsets_.size()))];
          const std::uint32_t interesting[] = {0,          1,          0xFFFFFFFFu,     0x7FFFFFFFu,
                                               0x80000000u, 54,        40,              static_cast<std::uint32_t>(file.size()),
                                               0x10000u,   0x40000000u, static_cast<std::uint32_t>(random_()), Below(300)};
          if (at + 4 <= file.size()) Put32(file, at, interesting[Below(sizeof interesting / sizeof interesting[0])]);
          break;
        }
        case 3:  // truncate
          file.resize(Below(static_cast<std::uint32_t>(file.size()) + 1));
          break;
        default:  // extend
          file.resize(file.size() + Below(64), static_cast<std::uint8_t>(random_()));
          break;
      }
    }
  }

 private:
  static void Put32(Bytes& file, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) file[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
  }

  std::mt19937 random_;
  std::vector<std::size_t> fieldOffsets_;
};
