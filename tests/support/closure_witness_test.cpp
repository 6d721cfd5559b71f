// The witness the handler tests rely on: were it to answer "lives" for a
// closure that is gone, those tests could never fail.
#include "tests/support/closure_witness.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

TEST(ClosureWitness, AnswersForTheVeryCopyThatRunsAndOnlyWhileItLives) {
  auto stored = std::make_unique<std::function<const ClosureWitness*()>>(
      [witness = ClosureWitness()] { return witness.Here(); });
  const ClosureWitness* inStored = (*stored)();
  EXPECT_TRUE(ClosureWitness::Lives(inStored));

  const std::function<const ClosureWitness*()> copy = *stored;
  const ClosureWitness* inCopy = copy();
  EXPECT_NE(inStored, inCopy);

  stored.reset();
  EXPECT_FALSE(ClosureWitness::Lives(inStored));  // a living copy does not answer for it
  EXPECT_TRUE(ClosureWitness::Lives(inCopy));
}

// The faulty call the handler tests look for, made on purpose: a handler
// called in place frees its own closure when it deletes its store.
TEST(HandlerThatEnds, NotesWhetherItsClosureLivedThroughTheEnd) {
  const struct {
    const char* name;
    bool throughACopy;
    bool closureLived;
  } cases[] = {
      {"called in place", false, false},
      {"called through a copy", true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    HandlerOutcome outcome;
    auto store = std::make_unique<std::function<void()>>();
    *store = HandlerThatEnds([&store] { store.reset(); }, outcome);
    if (c.throughACopy) {
      const std::function<void()> copy = *store;
      copy();
    } else {
      (*store)();
    }
    EXPECT_TRUE(outcome.ran);
    EXPECT_EQ(nullptr, store);
    EXPECT_EQ(c.closureLived, outcome.closureLived);
  }
}

}  // namespace
