#pragma once
// HostHooks: the routines a host's owner hands it: the message hook asked
// first for every message, the element events, the background-drawn and
// size-changed notices. An empty function means "no routine": the host then
// calls nothing. The host calls them (UIHost::RaiseEvent and its window
// procedure, skin painter and resize), each through a copy, since a routine
// may replace itself while it runs.
#include <windows.h>

#include <array>
#include <cstddef>
#include <functional>
#include <utility>

#include "runtime/gdiplus_flat.h"

class UIElement;

// Asked first for every message of a hosted window. Returns kLeaveToHost to
// let the host handle the message; anything else is the message's result.
using MessageHook = std::function<LRESULT(HWND window, UINT message, WPARAM wParam, LPARAM lParam)>;
constexpr LRESULT kLeaveToHost = -1;

// A host's mouse, click and focus events: the element concerned and its type.
using ElementEventHandler =
    std::function<void(HWND window, UIElement* element, WPARAM wParam, LPARAM lParam, int elementType)>;

// Called by the skin painter once the skin is drawn, with the graphics it
// drew through and the window's size.
using BackgroundDrawnHandler = std::function<void(HWND window, GpGraphics* graphics, int width, int height)>;

// Called when a hosted window's size changes.
using SizeChangedHandler = std::function<void(HWND window, int width, int height)>;

// The element events, each with its own routine.
enum class HostEvent : std::size_t {
  LeftDown,     // a left press an element takes
  LeftUp,       // the end of a captured press
  Click,        // a click, an access key, Enter or Space
  DoubleClick,  // a double click an element takes
  RightDown,
  RightUp,
  MouseEnter,   // the mouse moves onto another element
  MouseLeave,   // the mouse leaves an element
  GotFocus,     // an element gets the focus by mouse
  LostFocus,    // an element loses the focus by mouse
};
constexpr std::size_t kHostEventCount = 10;

class HostHooks {
 public:
  void SetMessageHook(MessageHook hook) { messageHook_ = std::move(hook); }
  void SetBackgroundDrawn(BackgroundDrawnHandler handler) { backgroundDrawn_ = std::move(handler); }
  void SetSizeChanged(SizeChangedHandler handler) { sizeChanged_ = std::move(handler); }
  void SetEvent(HostEvent event, ElementEventHandler handler) {
    events_[static_cast<std::size_t>(event)] = std::move(handler);
  }

  const MessageHook& messageHook() const { return messageHook_; }
  const BackgroundDrawnHandler& backgroundDrawn() const { return backgroundDrawn_; }
  const SizeChangedHandler& sizeChanged() const { return sizeChanged_; }
  const ElementEventHandler& event(HostEvent event) const { return events_[static_cast<std::size_t>(event)]; }

 private:
  MessageHook messageHook_;
  BackgroundDrawnHandler backgroundDrawn_;
  SizeChangedHandler sizeChanged_;
  std::array<ElementEventHandler, kHostEventCount> events_;
};
