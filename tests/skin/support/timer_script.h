#pragma once
// TimerScript: drives a modal loop (message box, popup menu) from inside,
// so that no test waits on a person. A thread timer runs the steps one
// after another while the loop dispatches messages: each step is called on
// every tick until it answers true, then the next one starts. A step that
// has not answered true within the deadline fails the test and the script
// closes every window of the module's class, so the loop ends instead of
// hanging.
#include <windows.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

class TimerScript {
 public:
  using Step = std::function<bool()>;

  explicit TimerScript(std::vector<Step> steps, UINT tickMs = 20, DWORD deadlineMs = 5000)
      : steps_(std::move(steps)), deadlineMs_(deadlineMs) {
    current() = this;
    stepStart_ = GetTickCount();
    timer_ = SetTimer(nullptr, 0, tickMs, &TimerScript::Tick);
  }
  ~TimerScript() {
    KillTimer(nullptr, timer_);
    current() = nullptr;
  }
  TimerScript(const TimerScript&) = delete;
  TimerScript& operator=(const TimerScript&) = delete;

  bool Finished() const { return next_ >= steps_.size(); }
  std::size_t StepsDone() const { return next_; }

  // Every top-level window of class "Ex_DirectUI" with that title, in Z
  // order.
  static std::vector<HWND> WindowsTitled(const char* title) {
    std::vector<HWND> found;
    for (HWND w = FindWindowExA(nullptr, nullptr, "Ex_DirectUI", title); w != nullptr;
         w = FindWindowExA(nullptr, w, "Ex_DirectUI", title)) {
      found.push_back(w);
    }
    return found;
  }

 private:
  static TimerScript*& current() {
    static TimerScript* script = nullptr;
    return script;
  }

  static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
    TimerScript* self = current();
    if (self == nullptr || self->Finished() || self->running_) return;
    self->running_ = true;  // a step may run a nested loop of its own
    if (self->steps_[self->next_]()) {
      ++self->next_;
      self->stepStart_ = GetTickCount();
    } else if (GetTickCount() - self->stepStart_ > self->deadlineMs_) {
      ADD_FAILURE() << "step " << self->next_ << " of the script did not finish in time";
      self->next_ = self->steps_.size();
      for (HWND w = FindWindowExA(nullptr, nullptr, "Ex_DirectUI", nullptr); w != nullptr;
           w = FindWindowExA(nullptr, w, "Ex_DirectUI", nullptr)) {
        PostMessageA(w, WM_CLOSE, 0, 0);
      }
    }
    self->running_ = false;
  }

  std::vector<Step> steps_;
  std::size_t next_ = 0;
  DWORD deadlineMs_;
  DWORD stepStart_ = 0;
  UINT_PTR timer_ = 0;
  bool running_ = false;
};
