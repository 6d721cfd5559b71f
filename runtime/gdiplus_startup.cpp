/*
 * Starts GDI+ once per process under std::call_once and hands every caller the same token.
 */
#include "runtime/gdiplus_startup.h"

#include <mutex>

#include "runtime/gdiplus_flat.h"

namespace {

std::once_flag started;
ULONG_PTR token = 0;

}  // namespace

ULONG_PTR StartGdiplus() {
  std::call_once(started, [] {
    Gdiplus::GdiplusStartupInput input;  // version 1, no callback, background thread, codecs
    // A failed start stores 0, and call_once never runs this again.
    if (Gdiplus::GdiplusStartup(&token, &input, nullptr) != Gdiplus::Ok) token = 0;
  });
  return token;
}

ULONG_PTR GdiplusToken() { return token; }
