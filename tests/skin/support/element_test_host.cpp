#include "tests/skin/support/element_test_host.h"

#include <windows.h>

#include <commctrl.h>

#include "skin/element/element_messages.h"

namespace {

constexpr char kClassName[] = "SkinElementTestHost";
constexpr char kHostProperty[] = "Ex_Wnd_Control";

void RegisterClassOnce() {
  static const ATOM atom = [] {
    WNDCLASSEXA wc{};
    wc.cbSize = sizeof(wc);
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
  SetWindowLongPtrA(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  SetWindowLongPtrA(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&ElementTestHost::Procedure));

  UIHost& host = *host_;
  host.window = window_;
  host.cell = host_.get();
  host.size = HostSize{options.width, options.height};
  host.fadeEffects = options.fadeEffects;
  host.alpha = (options.exStyle & WS_EX_LAYERED) ? 255 : -1;
  host.buffer.Create(options.width, options.height);
  host.cache.Create(nullptr, options.width, options.height);
  if (options.tooltip) {
    host.tooltipWindow.reset(CreateWindowExA(0, TOOLTIPS_CLASSA, "", WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP, 0, 0,
                                             0, 0, nullptr, nullptr, nullptr, nullptr));
    host.toolInfo.size = kToolInfoSize;
    host.toolInfo.flags = TTF_SUBCLASS;
    host.toolInfo.window = window_;
  }
  SetPropA(window_, kHostProperty, host_.get());
  if (options.show) ShowWindow(window_, SW_SHOWNOACTIVATE);
}

ElementTestHost::~ElementTestHost() {
  // The handler may capture objects already gone. Messages still waiting
  // are handled while the host is there.
  handler_ = nullptr;
  Pump();
  RemovePropA(window_, kHostProperty);
  host_->tooltipWindow.reset();
  DestroyWindow(window_);
}

void ElementTestHost::Pump() {
  MSG msg;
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
  if (handler_) {
    LRESULT result = 0;
    if (handler_(message, wParam, lParam, result)) return result;
  }
  if (!IsHostWindowMessage(message)) return DefWindowProcA(window_, message, wParam, lParam);

  // The rectangles come out of the host's table, as the host takes them.
  const HostWindowMessages& own = HostMessages();
  HostMessage received{message, wParam, lParam, {}, {}};
  if (message == own.invalidate) {
    if (auto rect = host_->pendingRects.Take(static_cast<PendingRects::Token>(lParam))) received.rect = *rect;
  } else if (message == own.repaintRects) {
    if (auto rect = host_->pendingRects.Take(static_cast<PendingRects::Token>(wParam))) received.rect = *rect;
    if (auto rect = host_->pendingRects.Take(static_cast<PendingRects::Token>(lParam))) received.secondRect = *rect;
  }
  messages_.push_back(received);
  return message == own.accessKey ? 1 : 0;
}
