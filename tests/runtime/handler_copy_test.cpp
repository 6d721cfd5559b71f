// CallCopy: a handler that ends the object storing it still runs on a
// closure of its own. Natively this runs under AddressSanitizer, which also
// catches the read of a captured value from a freed closure.
#include "runtime/handler_copy.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tests/support/closure_witness.h"

namespace {

// An object that stores a handler, as a control stores its click handler.
struct Store {
  std::function<void(int)> handler;
};

TEST(CallCopy, AHandlerThatDeletesItsStoreKeepsItsClosureToTheEnd) {
  auto store = std::make_unique<Store>();
  bool closureLived = false;
  std::string seen;
  store->handler = [witness = ClosureWitness(), name = std::string("captured name"), &store, &closureLived,
                    &seen](int value) {
    const ClosureWitness* mine = witness.Here();
    bool* lived = &closureLived;
    std::string* out = &seen;
    store.reset();  // the handler's store, and the stored handler, go
    *lived = ClosureWitness::Lives(mine);
    *out = name + " " + std::to_string(value);
  };
  CallCopy(store->handler, 7);
  EXPECT_EQ(nullptr, store);
  EXPECT_TRUE(closureLived);
  EXPECT_EQ("captured name 7", seen);
}

TEST(CallCopy, PassesArgumentsAndResultsAndAnswersTheDefaultWithoutAHandler) {
  const std::function<bool(int, int)> less = [](int a, int b) { return a < b; };
  EXPECT_TRUE(CallCopy(less, 1, 2));
  EXPECT_FALSE(CallCopy(less, 2, 1));
  EXPECT_FALSE(CallCopy(std::function<bool()>()));
  EXPECT_EQ(0, CallCopy(std::function<int(int)>(), 5));
  CallCopy(std::function<void()>());  // nothing to call: nothing happens
}

}  // namespace
