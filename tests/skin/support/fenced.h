#pragma once
// Fenced<T>: a test object whose memory, once it is deleted, can be neither
// read nor written. Each object is given pages of its own; deleting it runs
// its destructor and then makes those pages inaccessible, keeping them
// reserved so that no later object is put there. Code that touches an
// element (or anything else) after it was deleted then faults at once,
// where an ordinary heap block would quietly still hold the old values.
//
// The pages are never given back: a test fences a handful of objects, and
// each costs the system's allocation granularity in address space only.
#include <windows.h>

#include <cstddef>
#include <new>

template <class T>
class Fenced final : public T {
 public:
  using T::T;

  static void* operator new(std::size_t size) {
    void* memory = VirtualAlloc(nullptr, size, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE);
    if (memory == nullptr) throw std::bad_alloc();
    return memory;
  }
  static void operator delete(void* memory, std::size_t size) {
    DWORD previous = 0;
    VirtualProtect(memory, size, PAGE_NOACCESS, &previous);
  }
};
