#pragma once
// AttachedHost: a real window taken over by a real UIHost, every message
// sent or posted to the window itself, so that it runs through the thunk,
// the window procedure and the input dispatch as in a program. The
// window's own procedure records the messages a test watches; the host's
// events and its elements' notifications write one trail (input_trail.h).
// The system's move and size loops are swallowed by the host's message
// hook, after they are noted in the trail, so no test waits for a mouse
// button. The mouse cursor is kept off the window.
#include <windows.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "skin/host/ui_host.h"
#include "tests/skin/support/attached_window.h"
#include "tests/skin/support/host_test_window.h"
#include "tests/skin/support/input_trail.h"
#include "tests/support/message_recorder.h"

inline constexpr int kLeft = 560;
inline constexpr int kTop = 400;
inline constexpr WPARAM kLeftButton = MK_LBUTTON;

using Watched = std::function<bool(UINT)>;

inline bool StartsASystemLoop(UINT message, WPARAM wParam) {
  if (message == WM_NCLBUTTONDOWN) return true;
  const WPARAM command = wParam & 0xFFF0;
  return message == WM_SYSCOMMAND && (command == SC_SIZE || command == SC_MOVE);
}

// Lets a host go and fills its memory with a pattern, kept from the heap
// (a few hundred bytes a test) so that the pattern stays: whatever uses the
// host after it has gone reads garbage and fails loudly, instead of finding
// the values the host had.
struct ScribblingDelete {
  void operator()(UIHost* host) const {
    host->~UIHost();
    std::memset(static_cast<void*>(host), 0xDD, sizeof(UIHost));
  }
};

// A window of its own, width x height at (kLeft, kTop), taken over by a
// real host. Its own procedure records the watched messages (and keeps
// them from DefWindowProcA); the host's message hook notes the window
// commands in the trail and swallows those that would start a system loop.
class AttachedHost : public InputTrail {
 public:
  AttachedHost(Watched watched, const AttachOptions& options = NoCaption(), DWORD extraStyle = 0, int width = 300,
               int height = 200)
      : recorder_("HostIntegrationRecorder", nullptr, "integration", kLeft, kTop) {
    recorder_.RecordOnly([this, watched](UINT message) {
      if (onOwnProcedure) onOwnProcedure(message);
      return watched(message);
    });
    HWND w = window();
    if (extraStyle != 0) SetWindowLongA(w, GWL_STYLE, GetWindowLongA(w, GWL_STYLE) | extraStyle);
    SetWindowPos(w, nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    SetCursorPos(kLeft - 100, kTop - 100);  // off the window
    ownProcedure_ = reinterpret_cast<WNDPROC>(GetWindowLongPtrA(w, GWLP_WNDPROC));
    attached_ = host_->Attach(w, options);
    Watch(*host_);
    host_->SetMessageHook([this](HWND, UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
      if (onHook) onHook(message, wParam, lParam);
      NoteWindowCommand(message, wParam);
      return StartsASystemLoop(message, wParam) ? 0 : kLeaveToHost;
    });
    ShowWindow(w, SW_SHOWNOACTIVATE);
    PumpMessages();
    recorder_.Take();  // attach's and showing's own messages
    Clear();
  }
  ~AttachedHost() {
    if (host_ && host_->Attached()) DestroyElements();
    if (GetCapture() == window()) ReleaseCapture();
  }

  HWND window() const { return recorder_.Handle(); }
  UIHost& host() { return *host_; }
  bool attached() const { return attached_; }
  WNDPROC ownProcedure() const { return ownProcedure_; }
  // The host goes as its owner frees it (at any time, from any routine).
  void LetHostGo() {
    gone_ = host_.get();
    host_.reset();
  }
  // The memory of the host let go still holds the pattern it was given:
  // nothing wrote into the host after it had gone.
  bool UntouchedSinceItWent() const {
    const auto* bytes = reinterpret_cast<const unsigned char*>(gone_);
    return gone_ != nullptr && std::all_of(bytes, bytes + sizeof(UIHost), [](unsigned char b) { return b == 0xDD; });
  }

  RecordingElement& Add(const std::string& name, RectF rect, int focusable = 1) {
    return InputTrail::Add(host(), name, rect, nullptr, ELEM_BUTTON, focusable);
  }
  LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
    return SendMessageA(window(), message, wParam, lParam);
  }
  void Mouse(UINT message, int x, int y, WPARAM wParam = 0) { Send(message, wParam, MAKELPARAM(x, y)); }
  // Handles this window's waiting messages, then hands over what its own
  // procedure recorded.
  std::vector<RecordedMessage> Recorded() { return recorder_.Take(); }

  // Called with every message the host's hook sees, before anything else.
  std::function<void(UINT, WPARAM, LPARAM)> onHook;
  // Called with every message that reaches the window's own procedure.
  std::function<void(UINT)> onOwnProcedure;

 private:
  MessageRecorder recorder_;
  std::unique_ptr<UIHost, ScribblingDelete> host_{new UIHost()};
  const UIHost* gone_ = nullptr;
  WNDPROC ownProcedure_ = nullptr;
  bool attached_ = false;
};

inline const Watched kMouse = Only({WM_MOUSEMOVE, WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_RBUTTONDOWN,
                             WM_RBUTTONUP, WM_MOUSELEAVE});

// Handles the thread's messages until done answers true or two seconds
// have passed; true when it did.
inline bool PumpUntil(const std::function<bool()>& done) {
  const DWORD deadline = GetTickCount() + 2000;
  while (!done()) {
    if (GetTickCount() > deadline) return false;
    PumpMessages();
    Sleep(5);
  }
  return true;
}
