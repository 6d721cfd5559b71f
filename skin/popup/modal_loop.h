#pragma once
// The nested message loop of a modal popup (message box, menu window).
//
// The loop runs the thread's messages until its window is gone. When the
// thread is asked to quit (WM_QUIT), or GetMessage fails, the loop ends
// and destroys its window at once, so nothing the window uses is released
// while the window can still receive messages. The quit belongs to the
// loop outside: the caller keeps it in a PendingQuit declared before
// everything the window uses, so that it is posted again only after those
// have been released:
//
//   PendingQuit quit;   // posted again last, when the call returns
//   UIHost host;        // ... and the elements, the window's state
//   ...
//   RunModalLoop(window, quit);
#include <windows.h>

#include <functional>
#include <optional>

class PendingQuit {
 public:
  PendingQuit() = default;
  // Posts the quit kept, if any, for the loop outside.
  ~PendingQuit();
  PendingQuit(const PendingQuit&) = delete;
  PendingQuit& operator=(const PendingQuit&) = delete;

  void Keep(int exitCode) { exitCode_ = exitCode; }
  bool Kept() const { return exitCode_.has_value(); }

 private:
  std::optional<int> exitCode_;
};

// Answers true for a message the loop drops instead of dispatching.
using ModalFilter = std::function<bool(const MSG& message)>;

// Translates and dispatches the thread's messages (those the filter drops
// aside) while window exists. A WM_QUIT is kept in quit; after a quit or a
// GetMessage failure the window is destroyed before the loop returns.
void RunModalLoop(HWND window, PendingQuit& quit, const ModalFilter& drop = {});
