#pragma once
// A block of read-write-execute memory, for the machine code of window
// procedure thunks: written while it is writable, then sealed execute-read
// before it runs. Released with the object.
#include <windows.h>

#include <cstddef>

class ExecutableMemory {
 public:
  ExecutableMemory() = default;
  // Commits size bytes; empty (get() null) when that fails.
  explicit ExecutableMemory(std::size_t size);
  ExecutableMemory(ExecutableMemory&& other) noexcept : block_(other.block_) { other.block_ = nullptr; }
  ExecutableMemory& operator=(ExecutableMemory&& other) noexcept;
  ExecutableMemory(const ExecutableMemory&) = delete;
  ExecutableMemory& operator=(const ExecutableMemory&) = delete;
  ~ExecutableMemory() { reset(); }

  void* get() const { return block_; }
  explicit operator bool() const { return block_ != nullptr; }
  // Releases the block; true when there was one and it was released.
  bool reset();
  // Makes the first size bytes execute-read (no longer writable) and
  // flushes the instruction cache over them, so the code written is the
  // code run. False without a block or when the protection cannot change.
  bool SealExecuteRead(std::size_t size);

 private:
  void* block_ = nullptr;
};

// Commits size bytes of read-write-execute memory; empty on failure.
inline ExecutableMemory AllocExecutable(std::size_t size) { return ExecutableMemory(size); }
// Releases the block; true when there was one and it was released.
inline bool FreeExecutable(ExecutableMemory& memory) { return memory.reset(); }
