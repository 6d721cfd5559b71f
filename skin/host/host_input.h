#pragma once
// HostInput: a host's input and focus. It holds which element has the
// keyboard focus, which one the mouse is over, which one took the last left
// press (and whether the host holds the mouse capture for it), which one
// shows the focus frame, whether a WM_MOUSELEAVE request is active, and the
// elements' access keys; and it dispatches the mouse and keyboard messages
// the window procedure hands it (host_input.cpp; the arithmetic in
// input_rules.h).
//
// The dispatch turns those messages into the element model: hover (enter
// and leave), a left press that an element takes holds the mouse capture
// until the release (a click when released over the same element), double
// clicks, the right button, focus by mouse, by Tab and by the setFocus
// message, clicks by Enter, Space and access keys; a press that no element
// takes drags the window, a double click on the caption maximises it, and
// the borders of a resizable host resize it. It raises the host's element
// events on the way.
//
// The element events and the element handlers called here may do anything:
// destroying elements, and letting the host go (deleting it or destroying
// its window). Each such call goes through the host's RaiseEvent,
// SendToElement or Survives, and where the host did not survive, the
// dispatch returns at once without touching it, this part included. A
// destroyed element is forgotten (Forget), and every element held across
// such a call is looked up again by its id afterwards: what has gone is
// neither sent to nor named in an event.
//
// The system's move and size loops, which the drag and the resize start by
// sending WM_NCLBUTTONDOWN and WM_SYSCOMMAND to the window, run nested
// inside the dispatch. Only the user-interface thread comes here; the
// host's busy state is the only guard: while it is set the mouse is
// ignored.
#include <windows.h>

#include <cstdint>
#include <vector>

#include "skin/host/input_rules.h"

class UIElement;
class UIHost;

// An element's access key; only the low byte of key is compared. At most
// one entry per element.
struct AccessKeyEntry {
  UIElement* element = nullptr;
  std::uint32_t key = 0;
};

class HostInput {
 public:
  explicit HostInput(UIHost& host) : host_(host) {}
  HostInput(const HostInput&) = delete;
  HostInput& operator=(const HostInput&) = delete;

  // --- the dispatch (UIHost's operations of the same names) ---
  void OnMouse(UINT message, WPARAM wParam, LPARAM lParam);
  bool OnResizeZone(UINT message, LPARAM lParam);
  void OnKeyDown(UINT message, WPARAM key, LPARAM lParam);
  void OnSysKeyDown(WPARAM key, LPARAM lParam);
  // Adds, changes or (key 0) removes the access key of an element of this
  // host; answers 1, or 0 for another host's element or none.
  int SetAccessKey(UIElement* element, std::uint32_t key);
  // The focus moves to element (of this host, enabled, visible, focusable,
  // not a caption button, not the focus already) with UIM_KILLFOCUS and
  // UIM_SETFOCUS; with showCue it shows the focus frame.
  void FocusElement(UIElement* element, bool showCue);
  // WM_MOUSEMOVE asks for a WM_MOUSELEAVE once per stay of the mouse.
  void TrackLeave();
  // WM_MOUSELEAVE: the hovered element is left, and a press ends without
  // a click (EndPress).
  void OnMouseLeave(WPARAM wParam, LPARAM lParam);
  // Ends a press: the host no longer captures the mouse for it (the
  // release, before its click; deactivation and a lost capture, without
  // one). Only a capture the host's window holds is released.
  void EndPress();

  // --- what elements leaving, and the menus, do ---
  // element is being disabled: the focus leaves it; nothing is sent.
  void DropFocus(UIElement* element);
  // element goes: focus, hover, press (releasing the capture held for
  // it), focus frame and access key no longer name it. Nothing is sent.
  void Forget(UIElement* element);
  // A menu's items mark the focus and the hover themselves.
  void HoldFocus(UIElement* element) { focus_ = element; }
  void HoldHover(UIElement* element) { hover_ = element; }
  // Detach: the host's capture released (not another window's), the
  // mouse tracking forgotten, nothing named.
  void Reset();

  UIElement* focus() const { return focus_; }
  UIElement* hover() const { return hover_; }
  UIElement* pressed() const { return pressed_; }
  bool capturing() const { return capturing_; }
  UIElement* focusCue() const { return focusCue_; }
  bool trackingMouse() const { return trackingMouse_; }
  const std::vector<AccessKeyEntry>& accessKeys() const { return accessKeys_; }

 private:
  void DispatchCaptured(UINT message, WPARAM wParam, LPARAM lParam, int x, int y);
  bool FocusByMouse(UINT_PTR id, WPARAM wParam, LPARAM lParam);
  bool PressElement(UIElement* element, WPARAM wParam, LPARAM lParam);
  void TakeCaptureForPress(HWND captureBefore);
  // Releases the mouse capture when the host's window holds it.
  void ReleaseOwnCapture() const;
  bool PressFreeSpot(WPARAM wParam, int y);
  void FocusNextByTab();
  void ClickByKeyboard(UIElement* element, WPARAM wParam, LPARAM lParam);
  bool StartDragMove();
  bool ToggleMaximise();

  UIHost& host_;
  UIElement* focus_ = nullptr;     // element with the keyboard focus
  UIElement* hover_ = nullptr;     // element under the mouse
  UIElement* pressed_ = nullptr;   // element that took the last left press
  bool capturing_ = false;         // the host holds the mouse capture for pressed_
  UIElement* focusCue_ = nullptr;  // element showing the keyboard focus frame
  bool trackingMouse_ = false;     // a WM_MOUSELEAVE request is active
  std::vector<AccessKeyEntry> accessKeys_;
};

// The resize zone under the point packed in lParam of a width x height
// window (ResizeZoneFor), showing the zone's sizing cursor unless the zone
// is RESIZE_NONE.
int ResizeZoneAt(LPARAM lParam, int width, int height);

// The topmost enabled, visible element at (x, y), looked for from start (the
// last element of a list) backwards, then among the children of the element
// found; null when no element holds the point. A hidden or disabled element
// is skipped with its subtree: the mouse reaches what lies beneath it.
UIElement* HitTestElement(UIElement* start, int x, int y);

// TrackMouseEvent for window with flags (TME_LEAVE) and no hover time;
// the system's answer.
BOOL TrackMouseLeave(HWND window, DWORD flags);

// Gives window the keyboard focus, first telling the window that has it
// that it loses it (WM_KILLFOCUS); nothing when window has it already.
void FocusHostWindow(HWND window);
