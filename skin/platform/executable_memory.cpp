/*
 * Owns one committed virtual-memory block: the constructor commits it read-write-execute,
 * SealExecuteRead drops write access once code is in place, and reset or destruction releases it.
 */
#include "skin/platform/executable_memory.h"

ExecutableMemory::ExecutableMemory(std::size_t size)
    : block_(VirtualAlloc(nullptr, size, MEM_COMMIT, PAGE_EXECUTE_READWRITE)) {}

ExecutableMemory& ExecutableMemory::operator=(ExecutableMemory&& other) noexcept {
  if (this != &other) {
    reset();
    block_ = other.block_;
    other.block_ = nullptr;
  }
  return *this;
}

bool ExecutableMemory::reset() {
  if (block_ == nullptr) return false;
  // Size 0 with MEM_RELEASE frees the whole reservation.
  const bool released = VirtualFree(block_, 0, MEM_RELEASE) != FALSE;
  block_ = nullptr;
  return released;
}

bool ExecutableMemory::SealExecuteRead(std::size_t size) {
  if (block_ == nullptr) return false;
  DWORD previous = 0;
  if (!VirtualProtect(block_, size, PAGE_EXECUTE_READ, &previous)) return false;
  return FlushInstructionCache(GetCurrentProcess(), block_, size) != FALSE;
}
