// The run time's units that call a stored handler (the timer's tick, the
// feedback window's feedback) when the handler deletes the very unit that
// called it, as a form's handler does when it ends its form: the handler
// runs to its end on a closure that lives, and the unit and its window go.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "runtime/feedback_window.h"
#include "runtime/timer_unit.h"
#include "tests/runtime/message_pump.h"
#include "tests/support/closure_witness.h"

namespace {

constexpr DWORD kDeadlineMs = 5000;

TEST(UnitHandlers, AHandlerThatDeletesItsUnitRunsToItsEnd) {
  const struct {
    const char* name;
    // The unit made with handler (owned through a pointer of any type),
    // and its window.
    std::function<std::shared_ptr<void>(std::function<void()> handler, HWND* window)> make;
    // Raises the unit's event until the handler has run.
    std::function<void(HWND window, const HandlerOutcome& outcome)> raise;
  } units[] = {
      {"timer tick",
       [](std::function<void()> handler, HWND* window) {
         auto timer = std::make_shared<TimerUnit>(handler);
         timer->SetPeriod(1);
         *window = timer->Handle();
         return timer;
       },
       [](HWND, const HandlerOutcome& outcome) { PumpUntil([&] { return outcome.ran; }, kDeadlineMs); }},
      {"feedback",
       [](std::function<void()> handler, HWND* window) {
         auto feedback = std::make_shared<FeedbackWindow>([handler](int, int) { handler(); });
         *window = feedback->Handle();
         return feedback;
       },
       [](HWND window, const HandlerOutcome&) { SendMessageA(window, kHotkeyFeedbackMessage, 33001, 0); }},
  };
  for (const auto& u : units) {
    SCOPED_TRACE(u.name);
    std::shared_ptr<void> unit;
    HWND window = nullptr;
    HandlerOutcome outcome;
    unit = u.make(HandlerThatEnds([&unit] { unit.reset(); }, outcome), &window);
    ASSERT_NE(nullptr, window);
    u.raise(window, outcome);
    EXPECT_TRUE(outcome.ran);
    EXPECT_TRUE(outcome.closureLived);
    EXPECT_EQ(nullptr, unit);
    EXPECT_FALSE(IsWindow(window));
  }
}

}  // namespace
