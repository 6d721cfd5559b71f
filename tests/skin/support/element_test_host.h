#pragma once
// ElementTestHost: a window a real UIHost has taken over (UIHost::Attach),
// with a recorder above the host's procedure. Elements are created on the
// host and drawn into its back buffer, and a test calls the host's
// operations itself; the recorder takes the window's messages first: it
// records every private message the module posts or sends to a hosted
// window (HostMessages), taking the rectangles they carry out of the host's
// pending rectangles instead of handling them, and lets a test answer
// messages itself first (to route them to the host's own handlers, for
// instance). Other messages go to DefWindowProcA, past the host, except the
// window's last one (WM_NCDESTROY), on which the host lets the window go.
#include <windows.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "skin/element/ui_element.h"
#include "skin/host/ui_host.h"
#include "skin/platform/rect_f.h"

// One private message as the window received it. For an invalidation, rect
// is the rectangle it carried; for a repaint of two rectangles, rect and
// secondRect are the old and the new one as they were when it was sent.
struct HostMessage {
  UINT message = 0;
  WPARAM wParam = 0;
  LPARAM lParam = 0;
  RectF rect;
  RectF secondRect;
};

struct ElementTestHostOptions {
  int width = 200;
  int height = 120;
  DWORD exStyle = 0;        // WS_EX_LAYERED makes a layered host window (alpha 255)
  bool show = false;        // show the window (without activating it)
  bool fadeEffects = true;  // element fades animated, as attaching defaults it
  // The rest of the skin as Attach takes it. What is left unset: no
  // caption, no drag, no blur, and the plain border at attach (no window
  // region, no client clip) followed by the square one for whatever reads
  // the border style later (a button's default shape).
  AttachOptions skin;
};

class ElementTestHost {
 public:
  // Asked first for every message of the window; true when it answered the
  // message (in result), and then the fixture neither records nor handles it.
  // A handler that answers an invalidation may take its rectangle from the
  // host's pending rectangles; one left there goes with the host.
  using Handler = std::function<bool(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result)>;

  explicit ElementTestHost(const ElementTestHostOptions& options = {});
  // Handles the messages still waiting and destroys the window (the host
  // lets it go at its last message), then the host.
  ~ElementTestHost();
  ElementTestHost(const ElementTestHost&) = delete;
  ElementTestHost& operator=(const ElementTestHost&) = delete;

  HWND window() const { return window_; }
  UIHost& host() { return *host_; }

  // Handles every message waiting for this thread.
  void Pump();
  // The private messages received so far, in order.
  const std::vector<HostMessage>& messages() const { return messages_; }
  // The received messages with this number, in order.
  std::vector<HostMessage> MessagesOf(UINT message) const;
  void ClearMessages() { messages_.clear(); }
  void SetHandler(Handler handler) { handler_ = std::move(handler); }

 private:
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);

  std::unique_ptr<UIHost> host_;
  HWND window_ = nullptr;
  WNDPROC hostProcedure_ = nullptr;  // the host's thunk, beneath the recorder
  std::vector<HostMessage> messages_;
  Handler handler_;
};

// A host fading in, as its skin painter leaves it (UIHost::PaintSkin with
// fade mode 1): busy, dropping mouse input, repaints and presents, until
// the fade's ticks have run. FinishFadeIn runs them; the last one repaints
// the whole window from the background cache and the elements.
void StartFadeIn(UIHost& host);
void FinishFadeIn(UIHost& host);

// One message an element's handler (or a routine bound on it) saw.
struct ElementEvent {
  std::string who;  // the element's name
  UINT message = 0;
  WPARAM wParam = 0;
  LPARAM lParam = 0;
  bool bound = false;  // seen by a bound routine, not by the class's handler
};
using ElementLog = std::vector<ElementEvent>;

// A concrete element for tests: its handler logs every message into a log
// that several elements may share, and answers what `answers` holds for the
// message (0 otherwise). onMessage, when set, runs after logging and may
// draw into the element or replace the answer.
class RecordingElement : public UIElement {
 public:
  RecordingElement(std::string name, ElementLog* log) : name_(std::move(name)), log_(log) {}

  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (log_) log_->push_back(ElementEvent{name_, message, wParam, lParam, false});
    LRESULT answer = 0;
    if (auto found = answers.find(message); found != answers.end()) answer = found->second;
    if (onMessage) onMessage(*this, message, wParam, lParam, answer);
    return answer;
  }

  // Binds a routine that logs the message as seen by the binding.
  void BindLogging(UINT message) {
    Bind(message, [name = name_, log = log_](ElementParent, UIElement*, UINT m, WPARAM w, LPARAM l) {
      if (log) log->push_back(ElementEvent{name, m, w, l, true});
    });
  }

  const std::string& name() const { return name_; }

  std::map<UINT, LRESULT> answers;
  std::function<void(RecordingElement&, UINT, WPARAM, LPARAM, LRESULT&)> onMessage;

 private:
  std::string name_;
  ElementLog* log_;
};
