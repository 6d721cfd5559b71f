#pragma once
// InputTrail: one trail of everything an input caused on a host, so that a
// test compares its order with a table:
//
//   "b:QUERYPRESS", "onLeftDown(b)", "a:KILLFOCUS", "onLostFocus(a)", ...
//
// Elements added here note the input notifications and raw input messages
// they receive ("<name>:<message>"); the host's element events appear as
// "<event>(<element name>)", "0" naming no element and "?" one not added
// or named here; the window commands that start the system's move and size
// loops are noted by whoever sees them first ("window:NCLBUTTONDOWN 2",
// "window:SYSCOMMAND f002", NoteWindowCommand). Every element message is
// also kept with its parameters in `log`.
//
// A trail serves a test host (InputTestHost) and a window taken over by a
// real host alike: Watch hooks the host's events, Add creates elements on
// its window. The elements are the trail's; DestroyElements destroys the
// ones still created, which their owner does before the host goes.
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

using Trail = std::vector<std::string>;

class InputTrail {
 public:
  InputTrail() = default;
  InputTrail(const InputTrail&) = delete;
  InputTrail& operator=(const InputTrail&) = delete;

  // Every element event of host goes into the trail from now on.
  void Watch(UIHost& host) {
    host.SetLeftDownHandler(Noting("onLeftDown"));
    host.SetLeftUpHandler(Noting("onLeftUp"));
    host.SetClickHandler(Noting("onClick"));
    host.SetDoubleClickHandler(Noting("onDoubleClick"));
    host.SetRightDownHandler(Noting("onRightDown"));
    host.SetRightUpHandler(Noting("onRightUp"));
    host.SetMouseEnterHandler(Noting("onMouseEnter"));
    host.SetMouseLeaveHandler(Noting("onMouseLeave"));
    host.SetGotFocusHandler(Noting("onGotFocus"));
    host.SetLostFocusHandler(Noting("onLostFocus"));
  }

  // Notes WM_NCLBUTTONDOWN and WM_SYSCOMMAND; false for any other message.
  bool NoteWindowCommand(UINT message, WPARAM wParam) {
    char text[64];
    if (message == WM_NCLBUTTONDOWN) {
      std::snprintf(text, sizeof text, "window:NCLBUTTONDOWN %u", static_cast<unsigned>(wParam));
    } else if (message == WM_SYSCOMMAND) {
      std::snprintf(text, sizeof text, "window:SYSCOMMAND %x", static_cast<unsigned>(wParam));
    } else {
      return false;
    }
    trail.push_back(text);
    return true;
  }

  // A visible element of site at the top level (parent null) or under
  // parent. It takes a left press (answers 0 to UIM_QUERYPRESS) and
  // leaves every key to the host (answers -1 to WM_KEYDOWN).
  RecordingElement& Add(ElementSite& site, const std::string& name, RectF rect, UIElement* parent = nullptr,
                        int type = ELEM_BUTTON, int focusable = 1) {
    auto element = std::make_unique<RecordingElement>(name, &log);
    element->answers[WM_KEYDOWN] = -1;
    element->onMessage = [this, name](RecordingElement&, UINT message, WPARAM, LPARAM, LRESULT&) {
      if (const char* noted = NotedMessage(message)) trail.push_back(name + ":" + noted);
    };
    if (parent) {
      element->Create(parent, rect, type, 1, focusable);
    } else {
      element->Create(site, rect, type, 1, focusable);
    }
    names_[element.get()] = name;
    elements_.push_back(std::move(element));
    return *elements_.back();
  }

  // A label-like element: not focusable, answers -1 to UIM_QUERYPRESS.
  RecordingElement& AddPassive(ElementSite& site, const std::string& name, RectF rect) {
    RecordingElement& element = Add(site, name, rect, nullptr, ELEM_LABEL, 0);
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

  // Destroys the elements still created (their window's host still there).
  void DestroyElements() {
    for (auto& e : elements_)
      if (e->cell != nullptr) e->Destroy();
  }

  Trail trail;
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

  std::vector<std::unique_ptr<RecordingElement>> elements_;
  std::map<const UIElement*, std::string> names_;
};
