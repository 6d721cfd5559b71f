// The bytes of a window-procedure thunk. Portable: run natively under the
// sanitizers and in the Windows build (where wndproc_thunk_test.cpp also
// runs them).
#include "skin/host/wndproc_thunk_code.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

std::uint32_t ReadLittleEndian(const WndProcThunkCode& code, std::size_t offset) {
  return static_cast<std::uint32_t>(code[offset]) | static_cast<std::uint32_t>(code[offset + 1]) << 8 |
         static_cast<std::uint32_t>(code[offset + 2]) << 16 | static_cast<std::uint32_t>(code[offset + 3]) << 24;
}

TEST(WndProcThunkCode, HoldsTheFixedInstructionsWithRoutineAndHostLowestByteFirst) {
  const struct {
    std::uint32_t host;
    std::uint32_t routine;
  } cases[] = {{0x12345678, 0x9ABCDEF0}, {0, 0}, {0xFFFFFFFF, 0x00401000}, {0x00000001, 0x80000000}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << "host 0x" << c.host << ", routine 0x" << c.routine);
    const WndProcThunkCode code = BuildWndProcThunkCode(c.host, c.routine);
    ASSERT_EQ(code.size(), 20u);
    const WndProcThunkCode fixed{0xE8, 0x04, 0x00, 0x00, 0x00, 0, 0, 0, 0, 0x59,
                                 0xC7, 0x44, 0x24, 0x04, 0, 0, 0, 0, 0xFF, 0x21};
    for (std::size_t i : {0u, 1u, 2u, 3u, 4u, 9u, 10u, 11u, 12u, 13u, 18u, 19u}) EXPECT_EQ(code[i], fixed[i]) << i;
    EXPECT_EQ(ReadLittleEndian(code, 5), c.routine);
    EXPECT_EQ(ReadLittleEndian(code, 14), c.host);
  }
  // Lowest byte first, byte by byte.
  const WndProcThunkCode code = BuildWndProcThunkCode(0x11223344, 0xA1B2C3D4);
  EXPECT_EQ(code[5], 0xD4);
  EXPECT_EQ(code[8], 0xA1);
  EXPECT_EQ(code[14], 0x44);
  EXPECT_EQ(code[17], 0x11);
}

TEST(WndProcThunkCode, TheCallSkipsExactlyTheRoutineAddressAndTheJumpReadsIt) {
  const WndProcThunkCode code = BuildWndProcThunkCode(1, 2);
  // call rel32: the next instruction is at 5 (the pushed return address);
  // the jump target skips the four bytes of the routine's address.
  const std::uint32_t displacement = ReadLittleEndian(code, 1);
  EXPECT_EQ(kThunkRoutineOffset, 5u) << "the address call pushes is where the routine is stored";
  EXPECT_EQ(5 + displacement, kThunkRoutineOffset + 4) << "the pop ecx follows the routine's address";
  EXPECT_EQ(code[5 + displacement], 0x59);
  // mov dword [esp+4], imm32: ModRM 0x44 with SIB 0x24 and disp8 4 address
  // the first argument once the return address is back on top.
  EXPECT_EQ(code[kThunkHostOffset - 1], 0x04);
  EXPECT_EQ(kThunkHostOffset + 4, 18u) << "the jump follows the host handle";
  // jmp [ecx]: FF /4 with ModRM 0x21 (mod 00, reg 4, r/m ecx).
  EXPECT_EQ(code[19] >> 6, 0);
  EXPECT_EQ((code[19] >> 3) & 7, 4);
  EXPECT_EQ(code[19] & 7, 1);
}

TEST(WndProcThunkCode, IsBuiltAtCompileTime) {
  constexpr WndProcThunkCode code = BuildWndProcThunkCode(0xCAFEF00D, 0x0BADBEEF);
  static_assert(code[14] == 0x0D && code[17] == 0xCA && code[5] == 0xEF && code[8] == 0x0B, "little-endian fields");
  SUCCEED();
}

}  // namespace
