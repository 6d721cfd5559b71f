// The host's own operations that are not attach, detach, the window
// procedure, the skin painter or the animations: the host as its elements'
// site, calling its callers' code, repainting and presenting, and handing
// input, the caption, the tooltip, the properties and the hooks to the
// parts that hold them.
#include "skin/host/ui_host.h"

#include <utility>

#include "skin/element/element_messages.h"
#include "skin/host/element_drawing.h"

UIHost::UIHost() = default;

// The parts go in reverse order of declaration once this has run: the
// tooltip, the caption's objects, the queue, the surfaces (each graphics
// before its DC, the surfaces before the window DC), and last the subclass,
// which gives up a thunk still held: it may outlive the host.
UIHost::~UIHost() {
  Detach();
  elements_.DestroyAll();
}

// --- the site ---

bool UIHost::Serves(HWND target) const { return target != nullptr && Attached() && target == Window(); }

UIElement* UIHost::ElementAt(int x, int y) const { return HitTestElement(elements_.last(), x, y); }

UIElement* UIHost::LiveElement(ElementId id) const {
  UIElement* element = ElementById(id);
  return element != nullptr && element->site == this ? element : nullptr;
}

// Each of these is the host's last step for its message: whether the
// element's code let the host go only matters to the window procedure,
// which checks that itself.
void UIHost::RepaintElement(ElementId id) { (void)SendToElement(LiveElement(id), UIN_PAINT, 0, 0); }

void UIHost::RelayToElement(UINT message, WPARAM value, ElementId id) {
  (void)SendToElement(LiveElement(id), message, 0, static_cast<LPARAM>(value));
}

bool UIHost::OnElementTimer(UINT_PTR id, LPARAM lParam) {
  UIElement* element = LiveElement(id);
  if (element == nullptr) return false;
  (void)SendToElement(element, WM_TIMER, id, lParam);
  return true;
}

// --- calling callers' code ---

bool UIHost::RaiseEvent(HostEvent event, ElementId id, WPARAM wParam, LPARAM lParam) {
  const ElementEventHandler& handler = hooks_.event(event);
  if (!handler) return true;
  UIElement* element = LiveElement(id);
  if (id != 0 && element == nullptr) return true;  // gone meanwhile: nothing to name
  const ElementEventHandler routine = handler;    // may replace itself while it runs
  const HWND window = Window();
  return Survives([&] { routine(window, element, wParam, lParam, element ? element->type : 0); });
}

bool UIHost::SendToElement(UIElement* element, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* answer) {
  LRESULT result = 0;
  const bool lives = Survives([&] { result = ElementSend(element, message, wParam, lParam); });
  if (answer != nullptr) *answer = result;
  return lives;
}

// --- repainting and presenting ---

void UIHost::InvalidateRect(const RectF& rect, int mode) { repaintQueue_.Add(rect, mode); }

void UIHost::Present() {
  const HostSize size = surfaces_.size();
  Present(RectF{0, 0, static_cast<float>(size.width), static_cast<float>(size.height)});
}

void UIHost::Present(const RectF& rect) {
  if (busy_) return;
  if (skin_.layered()) {
    surfaces_.PushLayered(Window());
  } else {
    surfaces_.CopyToWindow(rect);
  }
}

// --- input, caption and tooltip, held by their parts ---

void UIHost::OnMouse(UINT message, WPARAM wParam, LPARAM lParam) { input_.OnMouse(message, wParam, lParam); }

bool UIHost::OnResizeZone(UINT message, LPARAM lParam) { return input_.OnResizeZone(message, lParam); }

void UIHost::OnKeyDown(UINT message, WPARAM key, LPARAM lParam) { input_.OnKeyDown(message, key, lParam); }

void UIHost::OnSysKeyDown(WPARAM key, LPARAM lParam) { input_.OnSysKeyDown(key, lParam); }

int UIHost::SetAccessKey(UIElement* element, std::uint32_t key) { return input_.SetAccessKey(element, key); }

void UIHost::FocusElement(UIElement* element, bool showCue) { input_.FocusElement(element, showCue); }

void UIHost::LayoutCaption() { caption_.Layout(surfaces_.size().width, skin_.frameFlags()); }

void UIHost::Tooltip(UIElement* element) {
  if (!element) return;
  Tooltip(element, element->tooltipText);
}

void UIHost::Tooltip(UIElement* element, const std::string& text) {
  if (!element) return;  // the tool keeps its last rectangle and text
  tooltip_.Show(element->rect, text);
}

// --- the hooks ---

void UIHost::SetBackgroundDrawnHandler(BackgroundDrawnHandler handler) {
  hooks_.SetBackgroundDrawn(std::move(handler));
}
void UIHost::SetMessageHook(MessageHook hook) { hooks_.SetMessageHook(std::move(hook)); }
void UIHost::SetSizeChangedHandler(SizeChangedHandler handler) { hooks_.SetSizeChanged(std::move(handler)); }
void UIHost::SetLeftDownHandler(ElementEventHandler handler) { hooks_.SetEvent(HostEvent::LeftDown, std::move(handler)); }
void UIHost::SetLeftUpHandler(ElementEventHandler handler) { hooks_.SetEvent(HostEvent::LeftUp, std::move(handler)); }
void UIHost::SetClickHandler(ElementEventHandler handler) { hooks_.SetEvent(HostEvent::Click, std::move(handler)); }
void UIHost::SetDoubleClickHandler(ElementEventHandler handler) {
  hooks_.SetEvent(HostEvent::DoubleClick, std::move(handler));
}
void UIHost::SetRightDownHandler(ElementEventHandler handler) {
  hooks_.SetEvent(HostEvent::RightDown, std::move(handler));
}
void UIHost::SetRightUpHandler(ElementEventHandler handler) { hooks_.SetEvent(HostEvent::RightUp, std::move(handler)); }
void UIHost::SetMouseLeaveHandler(ElementEventHandler handler) {
  hooks_.SetEvent(HostEvent::MouseLeave, std::move(handler));
}
void UIHost::SetMouseEnterHandler(ElementEventHandler handler) {
  hooks_.SetEvent(HostEvent::MouseEnter, std::move(handler));
}
void UIHost::SetGotFocusHandler(ElementEventHandler handler) {
  hooks_.SetEvent(HostEvent::GotFocus, std::move(handler));
}
void UIHost::SetLostFocusHandler(ElementEventHandler handler) {
  hooks_.SetEvent(HostEvent::LostFocus, std::move(handler));
}
