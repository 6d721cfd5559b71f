#pragma once
// The base of the controls clicked as a whole (push button, check box): the
// whole control is its one part, and a click raises event 0 through the
// handler OnClick sets. Windows only.
#include <functional>
#include <utility>

#include "controls/control_window.h"
#include "runtime/handler_copy.h"

class ClickableControl : public ControlWindow {
 public:
  void OnClick(std::function<void()> handler) { onClick_ = std::move(handler); }

 protected:
  ClickableControl() = default;

  int PartAt(int x, int y) const override { return WholeControlAt(x, y); }
  // Event 0; the handler may do anything, even delete this control or end
  // the program: a copy of it runs (runtime/handler_copy.h), and the caller
  // touches nothing of the control afterwards.
  void RaiseClick() { CallCopy(onClick_); }

 private:
  std::function<void()> onClick_;
};
