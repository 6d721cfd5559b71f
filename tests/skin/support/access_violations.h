#pragma once
// AccessViolations: counts the access violations raised in this process
// while it lives. The system swallows an exception raised in a window
// procedure during some of its calls (DestroyWindow's last messages): a
// test that must not crash there looks here. An access violation nobody
// swallows still ends the test program, as it would end a real one. Where
// 32-bit code runs emulated, Wine reports a fault on memory that may not
// be touched as an illegal instruction: counted too.
#include <windows.h>

class AccessViolations {
 public:
  AccessViolations() : handler_(AddVectoredExceptionHandler(1, &AccessViolations::Count)) { count_ = 0; }
  ~AccessViolations() { RemoveVectoredExceptionHandler(handler_); }
  AccessViolations(const AccessViolations&) = delete;
  AccessViolations& operator=(const AccessViolations&) = delete;
  int count() const { return count_; }

 private:
  static LONG CALLBACK Count(EXCEPTION_POINTERS* exception) {
    const DWORD code = exception->ExceptionRecord->ExceptionCode;
    if (code == EXCEPTION_ACCESS_VIOLATION || code == EXCEPTION_ILLEGAL_INSTRUCTION) ++count_;
    return EXCEPTION_CONTINUE_SEARCH;
  }
  static inline int count_ = 0;
  void* handler_;
};

