/*
 * Copies a thunk's code, built for one host handle and one routine, into an executable block of
 * its own and seals that block execute-read. MakeWndProcThunk turns a thunk left empty by a failed
 * allocation or seal into an empty owner.
 */
#include "skin/host/wndproc_thunk.h"

#include <cstring>

static_assert(sizeof(void*) == 4 && sizeof(ThunkRoutine) == 4,
              "the window-procedure thunk is 32-bit x86 code: handles must be 4 bytes wide");

WndProcThunk::WndProcThunk(const void* hostHandle, ThunkRoutine routine) : memory_(AllocExecutable(kWndProcThunkSize)) {
  // Without a block the thunk stays empty.
  if (!memory_) return;
  const WndProcThunkCode code = BuildWndProcThunkCode(static_cast<std::uint32_t>(reinterpret_cast<UINT_PTR>(hostHandle)),
                                                      static_cast<std::uint32_t>(reinterpret_cast<UINT_PTR>(routine)));
  std::memcpy(memory_.get(), code.data(), code.size());
  // Code that stays writable could be changed behind the window's back.
  if (!memory_.SealExecuteRead(code.size())) FreeExecutable(memory_);
}

Owned<WndProcThunk> MakeWndProcThunk(const void* hostHandle, ThunkRoutine routine) {
  Owned<WndProcThunk> thunk = MakeOwned<WndProcThunk>(hostHandle, routine);
  if (!*thunk) return NoOwned<WndProcThunk>();
  return thunk;
}
