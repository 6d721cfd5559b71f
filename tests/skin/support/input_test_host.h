#pragma once
// InputTestHost: an ElementTestHost whose elements, host events and window
// commands all write one trail (input_trail.h), so that a test compares the
// order of everything an input caused with a table. The host is attached
// with the skin a test gives (frame flags, resizing, dragging) and the
// fixture's defaults for the rest. The move and size loops the dispatch
// starts by sending WM_NCLBUTTONDOWN or WM_SYSCOMMAND to the window are
// noted and swallowed, so no system loop waits for a mouse button in a
// test.
#include <windows.h>

#include <string>

#include "skin/host/ui_host.h"
#include "tests/skin/support/element_test_host.h"
#include "tests/skin/support/input_trail.h"

class InputTestHost : public InputTrail {
 public:
  explicit InputTestHost(const AttachOptions& skin = {}, int width = 300, int height = 200)
      : fixture_(FixtureOptions(skin, width, height)) {
    Watch(host());
    fixture_.SetHandler([this](UINT message, WPARAM wParam, LPARAM, LRESULT& result) {
      if (!NoteWindowCommand(message, wParam)) return false;
      result = 0;
      return true;
    });
  }
  ~InputTestHost() {
    // Elements go before the host they are in.
    DestroyElements();
    if (GetCapture() == window()) ReleaseCapture();
  }

  HWND window() const { return fixture_.window(); }
  UIHost& host() { return fixture_.host(); }
  void Pump() { fixture_.Pump(); }

  // Elements on this host's window (InputTrail::Add).
  RecordingElement& Add(const std::string& name, RectF rect, UIElement* parent = nullptr, int type = ELEM_BUTTON,
                        int focusable = 1) {
    return InputTrail::Add(host(), name, rect, parent, type, focusable);
  }
  RecordingElement& AddPassive(const std::string& name, RectF rect) {
    return InputTrail::AddPassive(host(), name, rect);
  }

  // The mouse message at (x, y) through the host's dispatch.
  void Mouse(UINT message, int x, int y, WPARAM wParam = 0) {
    host().OnMouse(message, wParam, MAKELPARAM(x, y));
  }

 private:
  static ElementTestHostOptions FixtureOptions(const AttachOptions& skin, int width, int height) {
    ElementTestHostOptions options;
    options.width = width;
    options.height = height;
    options.skin = skin;
    return options;
  }

  ElementTestHost fixture_;
};
