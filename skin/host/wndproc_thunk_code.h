#pragma once
// The machine code of a window-procedure thunk: 20 bytes of 32-bit x86 that
// a window calls as its procedure (window, message, wParam, lParam) and that
// enter a routine with the host's handle in place of the window handle.
//
//   E8 04 00 00 00      call +4            pushes the address of the routine
//   R R R R                                the routine's address
//   59                  pop ecx            ecx = address of the routine
//   C7 44 24 04 H H H H mov [esp+4], H     the first argument becomes H
//   FF 21               jmp [ecx]          enter the routine
//
// The routine finds the stack as the system left it (only its first
// argument changed), takes its four arguments off itself (stdcall) and
// returns straight to the system: no return address leads back into the
// thunk, so the thunk may be freed from within the routine.
//
// Portable (no windows.h): the bytes are built and tested natively; only
// running them needs a 32-bit x86 Windows (wndproc_thunk.h).
#include <array>
#include <cstddef>
#include <cstdint>

constexpr std::size_t kWndProcThunkSize = 20;
using WndProcThunkCode = std::array<std::uint8_t, kWndProcThunkSize>;

// Where the two values lie in the code, counted from 0.
constexpr std::size_t kThunkRoutineOffset = 5;
constexpr std::size_t kThunkHostOffset = 14;

constexpr WndProcThunkCode BuildWndProcThunkCode(std::uint32_t hostHandle, std::uint32_t routine) {
  WndProcThunkCode code{0xE8, 0x04, 0x00, 0x00, 0x00,        // call +4
                        0x00, 0x00, 0x00, 0x00,              // routine
                        0x59,                                // pop ecx
                        0xC7, 0x44, 0x24, 0x04,              // mov dword [esp+4], ...
                        0x00, 0x00, 0x00, 0x00,              // ... host handle
                        0xFF, 0x21};                         // jmp [ecx]
  for (std::size_t i = 0; i < 4; ++i) {
    code[kThunkRoutineOffset + i] = static_cast<std::uint8_t>(routine >> (8 * i));
    code[kThunkHostOffset + i] = static_cast<std::uint8_t>(hostHandle >> (8 * i));
  }
  return code;
}
