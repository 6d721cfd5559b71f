#pragma once
// AccessViolations: counts the access violations raised in this process
// while it lives. The system swallows an exception raised in a window
// procedure during some of its calls (DestroyWindow's last messages): a
// test that must not crash there looks here. An access violation nobody
// swallows still ends the test program, as it would end a real one.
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
    if (exception->ExceptionRecord->ExceptionCode == EXCEPTION_ACCESS_VIOLATION) ++count_;
    return EXCEPTION_CONTINUE_SEARCH;
  }
  static inline int count_ = 0;
  void* handler_;
};

