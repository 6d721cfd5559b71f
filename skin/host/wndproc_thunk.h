#pragma once
// WndProcThunk: the window procedure of a hosted window. A thunk is a block
// of executable memory of its own holding 20 bytes of code
// (wndproc_thunk_code.h) that call a routine with the host's handle in
// place of the window handle, so each window reaches its host without a
// search. The host makes one when it attaches and frees it when nothing
// can call it any more (ui_host_detach.cpp). 32-bit x86 Windows only.
#include <windows.h>

#include <cstdint>

#include "skin/host/ui_host_owned.h"
#include "skin/host/wndproc_thunk_code.h"
#include "skin/platform/executable_memory.h"

// What a thunk enters: a window procedure whose first argument is the
// host's handle instead of the window. It must be stdcall (CALLBACK): it
// takes its arguments off the stack itself and returns to the system.
using ThunkRoutine = LRESULT(CALLBACK*)(HWND hostHandle, UINT message, WPARAM wParam, LPARAM lParam);

class WndProcThunk {
 public:
  // Writes the code while the block is writable, then seals it
  // execute-read and flushes the instruction cache. Empty (no procedure)
  // when the memory cannot be had or sealed.
  WndProcThunk(const void* hostHandle, ThunkRoutine routine);

  // The code as a window procedure; null when empty.
  WNDPROC procedure() const { return reinterpret_cast<WNDPROC>(memory_.get()); }
  const std::uint8_t* code() const { return static_cast<const std::uint8_t*>(memory_.get()); }
  explicit operator bool() const { return static_cast<bool>(memory_); }

 private:
  ExecutableMemory memory_;
};

// A new thunk entering routine with hostHandle; an empty owner when no
// executable memory can be had.
Owned<WndProcThunk> MakeWndProcThunk(const void* hostHandle, ThunkRoutine routine);
