#pragma once
// InputTestHost: an ElementTestHost whose elements, host events and window
// commands all write one trail, so that a test compares the order of
// everything an input caused with a table:
//
//   "b:QUERYPRESS", "onLeftDown(b)", "a:KILLFOCUS", "onLostFocus(a)", ...
//
// Elements note the input notifications and raw input messages they
// receive ("<name>:<message>"); the host's element events appear as
// "<event>(<element name>)", "0" naming no element; the move and size
// loops the dispatch starts by sending WM_NCLBUTTONDOWN or WM_SYSCOMMAND to
// the window are noted ("window:NCLBUTTONDOWN 2", "window:SYSCOMMAND f002")
// and swallowed, so no system loop waits for a mouse button in a test.
// Every element message is also kept with its parameters in `log`.
#include <windows.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "skin/element/element_messages.h"
#include "skin/host/ui_host.h"
#include "tests/skin/support/element_test_host.h"

class InputTestHost {
 public:
  explicit InputTestHost(int width = 300, int height = 200) : fixture_(ElementTestHostOptions{width, height}) {
    UIHost& h = host();
    h.onLeftDown = Noting("onLeftDown");
    h.onLeftUp = Noting("onLeftUp");
    h.onClick = Noting("onClick");
    h.onDoubleClick = Noting("onDoubleClick");
    h.onRightDown = Noting("onRightDown");
    h.onRightUp = Noting("onRightUp");
    h.onMouseEnter = Noting("onMouseEnter");
    h.onMouseLeave = Noting("onMouseLeave");
    h.onGotFocus = Noting("onGotFocus");
    h.onLostFocus = Noting("onLostFocus");
    fixture_.SetHandler([this](UINT message, WPARAM wParam, LPARAM, LRESULT& result) {
      char text[64];
      if (message == WM_NCLBUTTONDOWN) {
        std::snprintf(text, sizeof text, "window:NCLBUTTONDOWN %u", static_cast<unsigned>(wParam));
      } else if (message == WM_SYSCOMMAND) {
        std::snprintf(text, sizeof text, "window:SYSCOMMAND %x", static_cast<unsigned>(wParam));
      } else {
        return false;
      }
      trail.push_back(text);
      result = 0;
      return true;
    });
  }
  ~InputTestHost() {
    // Elements go before the host they are in.
    for (auto& e : elements_)
      if (e->cell != nullptr) e->Destroy();
    if (GetCapture() == window()) ReleaseCapture();
  }

  HWND window() const { return fixture_.window(); }
  UIHost& host() { return fixture_.host(); }
  void Pump() { fixture_.Pump(); }

  // A visible element of this host at the top level (parent null) or under
  // parent. It takes a left press (answers 0 to UIM_QUERYPRESS) and leaves
  // every key to the host (answers -1 to WM_KEYDOWN).
  RecordingElement& Add(const std::string& name, RectF rect, UIElement* parent = nullptr, int type = ELEM_BUTTON,
                        int focusable = 1) {
    auto element = std::make_unique<RecordingElement>(name, &log);
    element->answers[WM_KEYDOWN] = -1;
    element->onMessage = [this, name](RecordingElement&, UINT message, WPARAM, LPARAM, LRESULT&) {
      if (const char* noted = NotedMessage(message)) trail.push_back(name + ":" + noted);
    };
    if (parent) {
      element->Create(parent, rect, type, 1, focusable);
    } else {
      element->Create(window(), rect, type, 1, focusable);
    }
    names_[element.get()] = name;
    elements_.push_back(std::move(element));
    return *elements_.back();
  }

  // A label-like element: not focusable, answers -1 to UIM_QUERYPRESS.
  RecordingElement& AddPassive(const std::string& name, RectF rect) {
    RecordingElement& element = Add(name, rect, nullptr, ELEM_LABEL, 0);
    element.answers[UIM_QUERYPRESS] = -1;
    return element;
  }

  // The name an element was added under; "0" for none, "?" for another.
  std::string NameOf(const UIElement* element) const {
    if (element == nullptr) return "0";
    auto found = names_.find(element);
    return found == names_.end() ? "?" : found->second;
  }
  void Name(const UIElement* element, const std::string& name) { names_[element] = name; }

  // The mouse message at (x, y) through the host's dispatch.
  void Mouse(UINT message, int x, int y, WPARAM wParam = 0) {
    host().OnMouse(message, wParam, MAKELPARAM(x, y));
  }

  // The element messages of one element with this number, in order.
  std::vector<ElementEvent> Received(const std::string& name, UINT message) const {
    std::vector<ElementEvent> found;
    for (const ElementEvent& e : log)
      if (e.who == name && e.message == message && !e.bound) found.push_back(e);
    return found;
  }

  // The one message of this number the element received; a failure (and
  // an empty event) when it received none or several.
  ElementEvent Only(const std::string& name, UINT message) const {
    const std::vector<ElementEvent> found = Received(name, message);
    if (found.size() == 1) return found[0];
    ADD_FAILURE() << name << " received message " << message << " " << found.size() << " times";
    return ElementEvent{};
  }

  void Clear() {
    trail.clear();
    log.clear();
  }

  std::vector<std::string> trail;
  ElementLog log;

 private:
  ElementEventHandler Noting(const std::string& event) {
    return [this, event](HWND, UIElement* element, WPARAM, LPARAM, int) {
      trail.push_back(event + "(" + NameOf(element) + ")");
    };
  }

  // The messages the trail notes; the others (creation, painting) are left
  // out.
  static const char* NotedMessage(UINT message) {
    switch (message) {
      case UIM_SETFOCUS: return "SETFOCUS";
      case UIM_KILLFOCUS: return "KILLFOCUS";
      case UIM_MOUSEENTER: return "ENTER";
      case UIM_MOUSELEAVE: return "LEAVE";
      case UIM_CLICK: return "CLICK";
      case UIM_QUERYPRESS: return "QUERYPRESS";
      case WM_MOUSEMOVE: return "MOUSEMOVE";
      case WM_LBUTTONDOWN: return "LBUTTONDOWN";
      case WM_LBUTTONUP: return "LBUTTONUP";
      case WM_RBUTTONDOWN: return "RBUTTONDOWN";
      case WM_RBUTTONUP: return "RBUTTONUP";
      case WM_KEYDOWN: return "KEYDOWN";
      default: return nullptr;
    }
  }

  ElementTestHost fixture_;
  std::vector<std::unique_ptr<RecordingElement>> elements_;
  std::map<const UIElement*, std::string> names_;
};

using Trail = std::vector<std::string>;
