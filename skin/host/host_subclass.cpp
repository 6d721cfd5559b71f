#include "skin/host/host_subclass.h"

#include <new>
#include <utility>
#include <vector>

#include "runtime/fatal_error.h"
#include "skin/host/ui_host.h"

namespace {

using KeptThunks = std::vector<Owned<HostThunk>>;

// The thunks that only pass messages on, each kept until its window's
// WM_NCDESTROY. Made on first use in static storage and never destroyed: a
// window that outlives the program's statics may still call its thunk.
KeptThunks& ForwardingThunks() {
  alignas(KeptThunks) static unsigned char storage[sizeof(KeptThunks)];
  static KeptThunks* const kept = new (storage) KeptThunks();
  return *kept;
}

// After the window's last message nothing calls its thunks again. Looked
// up by the window alone: the thunk that asks may be one of them.
void FreeForwardingThunks(HWND window) {
  KeptThunks& kept = ForwardingThunks();
  KeptThunks done;
  for (auto it = kept.begin(); it != kept.end();) {
    if ((*it)->window() == window) {
      done.push_back(std::move(*it));
      it = kept.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace

LRESULT CallOldProcedure(WNDPROC old, HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (old == nullptr) return DefWindowProcA(window, message, wParam, lParam);
  return CallWindowProcA(old, window, message, wParam, lParam);
}

Owned<HostThunk> HostThunk::Make(UIHost* host, HWND window) {
  Owned<HostThunk> thunk = MakeOwned<HostThunk>(host, window);
  if (!thunk->code_) return NoOwned<HostThunk>();
  return thunk;
}

HostThunk::HostThunk(UIHost* host, HWND window)
    : host_(host), window_(window), code_(MakeWndProcThunk(this, &HostThunk::Entry)) {}

WNDPROC HostThunk::Install() {
  oldProcedure_ =
      reinterpret_cast<WNDPROC>(SetWindowLongPtrA(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(procedure())));
  return oldProcedure_;
}

bool HostThunk::IsWindowProcedure() const {
  return reinterpret_cast<WNDPROC>(GetWindowLongPtrA(window_, GWLP_WNDPROC)) == procedure();
}

LRESULT CALLBACK HostThunk::Entry(HWND thunkHandle, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* self = reinterpret_cast<HostThunk*>(thunkHandle);
  // Read once: the host may let the window go, or be freed, while it
  // handles the message, and this record with it.
  const HWND window = self->window_;
  const WNDPROC old = self->oldProcedure_;
  UIHost* host = self->host_;
  LRESULT result = 0;
  if (host == nullptr) {
    result = CallOldProcedure(old, window, message, wParam, lParam);
  } else {
    // Nothing may unwind through the system, and nothing is swallowed: an
    // exception out of the host or its callers' code (hooks, element
    // handlers) ends the program as every uncaught exception does.
    try {
      result = host->WndProc(message, wParam, lParam);
    } catch (...) {
      FatalUncaughtException();
    }
  }
  if (message == WM_NCDESTROY) FreeForwardingThunks(window);
  return result;
}

void LetThunkGo(Owned<HostThunk> thunk) {
  if (!thunk) return;
  thunk->host_ = nullptr;
  if (!IsWindow(thunk->window_)) return;  // the window has gone: nothing calls the thunk
  if (thunk->IsWindowProcedure()) {
    SetWindowLongPtrA(thunk->window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(thunk->oldProcedure_));
    return;  // nothing leads to the thunk any more: freed here
  }
  ForwardingThunks().push_back(std::move(thunk));
}

bool HostSubclass::Prepare(UIHost* host, HWND window) {
  Owned<HostThunk> code = HostThunk::Make(host, window);
  if (!code) return false;
  thunk_ = std::move(code);
  window_ = window;
  return true;
}

void HostSubclass::Install() {
  oldProcedure_ = thunk_->Install();
  attached_ = true;
}

bool HostSubclass::EndAttachment() {
  if (!attached_) return false;
  attached_ = false;
  return true;
}

void HostSubclass::ReleaseThunk() { LetThunkGo(std::move(thunk_)); }
