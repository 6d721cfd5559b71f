#pragma once
// The host's hold on its window: HostSubclass keeps which window it took
// over, the procedure the window had before and the thunk put in its place,
// and whether the host still takes the window's messages.
//
// HostThunk: the procedure of a window a host has taken over. Its code (a
// WndProcThunk) names this record, not the host, so that it can outlive the
// host: a window calls its procedure until its last message (WM_NCDESTROY),
// also through a subclass above the thunk that still remembers the thunk
// after the host has let the window go, or after its owner has freed it.
//
// While the host is attached the record leads to UIHost::WndProc. When the
// host lets the window go (LetThunkGo), the old procedure is written back
// only while the thunk is the window's procedure, and the thunk is then
// freed at once: nothing can call it any more. Otherwise a subclass sits
// above the thunk and calls it: writing the old procedure over that
// subclass would cut it out of the chain, so the thunk stays, only passing
// every message on to the window's old procedure, and is freed once the
// window's WM_NCDESTROY has passed through it.
#include <windows.h>

#include <cstdint>
#include <utility>

#include "skin/host/ui_host_owned.h"
#include "skin/host/wndproc_thunk.h"

class UIHost;

class HostThunk {
 public:
  // A thunk leading window's messages to host; an empty owner when no
  // executable memory can be had. Not installed yet.
  static Owned<HostThunk> Make(UIHost* host, HWND window);
  HostThunk(UIHost* host, HWND window);
  HostThunk(const HostThunk&) = delete;
  HostThunk& operator=(const HostThunk&) = delete;

  // Makes the thunk the window's procedure; answers the procedure it
  // replaced, to which messages go once the host has let the window go.
  WNDPROC Install();
  // The thunk's code as a window procedure, and its bytes.
  WNDPROC procedure() const { return code_->procedure(); }
  const std::uint8_t* code() const { return code_->code(); }
  // The thunk is the window's procedure now (no subclass above it).
  bool IsWindowProcedure() const;
  HWND window() const { return window_; }

 private:
  // Where the code leads: the host's WndProc while attached, the old
  // procedure afterwards; frees the forwarding thunks of a window after its
  // WM_NCDESTROY.
  static LRESULT CALLBACK Entry(HWND thunkHandle, UINT message, WPARAM wParam, LPARAM lParam);
  friend void LetThunkGo(Owned<HostThunk> thunk);

  UIHost* host_;
  HWND window_;
  WNDPROC oldProcedure_ = nullptr;
  Owned<WndProcThunk> code_;
};

// The host no longer takes the window's messages: from now on the thunk
// passes them on to the old procedure. Puts that procedure back and frees
// the thunk when the thunk is the window's procedure (or the window has
// gone); otherwise keeps the thunk until the window's WM_NCDESTROY.
void LetThunkGo(Owned<HostThunk> thunk);

// The window's old procedure (DefWindowProcA when there is none) for a
// message its host passes on.
LRESULT CallOldProcedure(WNDPROC old, HWND window, UINT message, WPARAM wParam, LPARAM lParam);

class HostSubclass {
 public:
  HostSubclass() = default;
  // A thunk still held (never installed) is given up: it may outlive the
  // host.
  ~HostSubclass() { LetThunkGo(std::move(thunk_)); }
  HostSubclass(const HostSubclass&) = delete;
  HostSubclass& operator=(const HostSubclass&) = delete;

  // Makes the thunk that will lead window's messages to host; false,
  // nothing changed, when no executable memory can be had. Names the window
  // from now on.
  bool Prepare(UIHost* host, HWND window);
  // Makes the thunk the window's procedure: from here on every message of
  // the window runs through the host.
  void Install();
  // The first step of letting the window go: false when the host was not
  // attached (nothing to let go); otherwise no longer attached from now on,
  // while the thunk still leads to the host until ReleaseThunk.
  bool EndAttachment();
  // The host no longer takes the window's messages (LetThunkGo). The window
  // and its old procedure stay named until ForgetWindow.
  void ReleaseThunk();
  // The last step of letting the window go: the host names no window, and
  // may take the same window (or another) over again.
  void ForgetWindow() { window_ = nullptr; }

  // The window taken over; null before Prepare and once let go.
  HWND window() const { return window_; }
  // The window's procedure before Install; null = never attached.
  WNDPROC oldProcedure() const { return oldProcedure_; }
  // The host takes the window's messages: from Install until EndAttachment.
  bool attached() const { return attached_; }
  // The thunk held; null before Prepare and after ReleaseThunk.
  const HostThunk* thunk() const { return thunk_.get(); }
  // The message to the window's old procedure.
  LRESULT PassOn(UINT message, WPARAM wParam, LPARAM lParam) const {
    return CallOldProcedure(oldProcedure_, window_, message, wParam, lParam);
  }

 private:
  HWND window_ = nullptr;
  WNDPROC oldProcedure_ = nullptr;
  Owned<HostThunk> thunk_ = NoOwned<HostThunk>();
  bool attached_ = false;
};
