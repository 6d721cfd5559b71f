/*
 * Builds the fixture window and lets a test watch the host's private messages. The constructor
 * registers the class once, creates a popup, stores the fixture pointer in the window's user data,
 * attaches a UIHost with unset options filled in, and then replaces the window procedure, so that
 * Procedure runs ahead of the host's thunk. Procedure finds the fixture and passes each message to
 * Handle. Handle asks the test's handler first, passes WM_NCDESTROY to the thunk, and records the
 * host's private messages with their rectangles. It leaves everything else to DefWindowProcA.
 * FinishFadeIn drives a fade by calling the host's timer handler directly.
 */
#include "tests/skin/support/element_test_host.h"

#include <windows.h>

#include "skin/element/element_messages.h"

namespace {

constexpr char kClassName[] = "SkinElementTestHost";

// The static local runs the registering lambda only on the first call, so every fixture in the
// process shares one class.
void RegisterClassOnce() {
  static const ATOM atom = [] {
    WNDCLASSEXA wc{};
    wc.cbSize = sizeof(wc);
    // Messages sent while CreateWindowExA runs reach DefWindowProcA, because Procedure is
    // installed only after Attach.
    wc.lpfnWndProc = DefWindowProcA;  // replaced per window below
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
    wc.lpszClassName = kClassName;
    return RegisterClassExA(&wc);
  }();
  (void)atom;
}

}  // namespace

ElementTestHost::ElementTestHost(const ElementTestHostOptions& options) : host_(std::make_unique<UIHost>()) {
  RegisterClassOnce();
  window_ = CreateWindowExA(options.exStyle, kClassName, "element test host", WS_POPUP, 0, 0, options.width,
                            options.height, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
  // Procedure finds the fixture through this pointer. A window whose user data is still 0 goes
  // straight to DefWindowProcA.
  SetWindowLongPtrA(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));

  AttachOptions skin = options.skin;
  if (!skin.frameFlags) skin.frameFlags = 0;
  if (!skin.dragMove) skin.dragMove = false;
  if (!skin.blur) skin.blur = false;
  if (!skin.fadeEffects) skin.fadeEffects = options.fadeEffects;
  // Only the extended style decides the default alpha. With WS_EX_LAYERED and no alpha given it
  // becomes 255; with exStyle 0 it becomes -1.
  if (!skin.alpha) skin.alpha = (options.exStyle & WS_EX_LAYERED) ? 255 : -1;
  // This is read before the next line fills the border, because afterwards it would always be set
  // and the square border would never be applied.
  const bool borderGiven = skin.borderStyle.has_value();
  if (!borderGiven) skin.borderStyle = BORDER_PLAIN;
  host_->Attach(window_, skin);
  if (!borderGiven) host_->BorderStyle(BORDER_SQUARE);

  // The recorder goes above the host's thunk.
  hostProcedure_ = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrA(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&ElementTestHost::Procedure)));
  if (options.show) ShowWindow(window_, SW_SHOWNOACTIVATE);
}

ElementTestHost::~ElementTestHost() {
  // The handler may capture objects already gone. Messages still waiting
  // are handled while the host is there.
  handler_ = nullptr;
  // Pumping before DestroyWindow lets queued messages reach a live host. The host member is
  // destroyed only after the body, once the window is gone.
  Pump();
  DestroyWindow(window_);
}

void ElementTestHost::Pump() {
  MSG msg;
  // A null window filter drains the whole thread's queue, including messages posted while
  // dispatching, until PeekMessageA finds nothing.
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
}

std::vector<HostMessage> ElementTestHost::MessagesOf(UINT message) const {
  std::vector<HostMessage> found;
  for (const HostMessage& m : messages_)
    if (m.message == message) found.push_back(m);
  return found;
}

LRESULT CALLBACK ElementTestHost::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* self = reinterpret_cast<ElementTestHost*>(GetWindowLongPtrA(window, GWLP_USERDATA));
  if (!self) return DefWindowProcA(window, message, wParam, lParam);
  return self->Handle(message, wParam, lParam);
}

LRESULT ElementTestHost::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
  // A message the handler answers is neither recorded nor seen by the host.
  if (handler_) {
    LRESULT result = 0;
    if (handler_(message, wParam, lParam, result)) return result;
  }
  // The host lets the window go at its last message, and its thunk with it.
  if (message == WM_NCDESTROY) return CallWindowProcA(hostProcedure_, window_, message, wParam, lParam);
  // Ordinary messages bypass the host entirely, so its painting and input handling run only if a
  // test's handler routes them there.
  if (!IsHostWindowMessage(message)) return DefWindowProcA(window_, message, wParam, lParam);

  // The rectangles come out of the host's table, as the host takes them.
  const HostWindowMessages& own = HostMessages();
  PendingRects& pending = host_->PendingRepaints();
  HostMessage received{message, wParam, lParam, {}, {}};
  // An invalidation carries its token in lParam. A two-rectangle repaint carries the old
  // rectangle's token in wParam and the new one's in lParam. Take removes each rectangle from the
  // host's table, and a token it does not find leaves the default RectF.
  if (message == own.invalidate) {
    if (auto rect = pending.Take(static_cast<PendingRects::Token>(lParam))) received.rect = *rect;
  } else if (message == own.repaintRects) {
    if (auto rect = pending.Take(static_cast<PendingRects::Token>(wParam))) received.rect = *rect;
    if (auto rect = pending.Take(static_cast<PendingRects::Token>(lParam))) received.secondRect = *rect;
  }
  messages_.push_back(received);
  // Of all the private messages, only the access key is answered with 1.
  return message == own.accessKey ? 1 : 0;
}

void StartFadeIn(UIHost& host) { host.PaintSkin(Bytes{}, false, std::nullopt, 1); }

void FinishFadeIn(UIHost& host) {
  // Five blends and the end; a few more ticks than that mean it never ends.
  for (int tick = 0; tick < 10 && host.Busy(); ++tick) host.OnTimer(host.FadeInTimerId(), 0);
}
