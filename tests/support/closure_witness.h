#pragma once
// Tells whether the closure a handler runs in still lives once the handler
// has ended the object that stores it. A handler captures a ClosureWitness
// by value; before it ends its owner it takes the witness's address
// (Here), and afterwards it asks Lives(address), which looks the address
// up among the living witnesses and reads nothing of the closure. Each
// copy of a closure carries a witness of its own, so the answer is about
// the very closure that runs, not about some other copy of it. Portable.
#include <functional>
#include <set>
#include <utility>

class ClosureWitness {
 public:
  ClosureWitness() { Living().insert(this); }
  ClosureWitness(const ClosureWitness&) { Living().insert(this); }
  ClosureWitness& operator=(const ClosureWitness&) { return *this; }
  ~ClosureWitness() { Living().erase(this); }

  const ClosureWitness* Here() const { return this; }
  static bool Lives(const ClosureWitness* witness) { return Living().count(witness) != 0; }

 private:
  static std::set<const ClosureWitness*>& Living() {
    static std::set<const ClosureWitness*> living;
    return living;
  }
};

// What a handler made by HandlerThatEnds saw.
struct HandlerOutcome {
  bool ran = false;
  bool closureLived = false;  // once it had ended its owner
};

// A handler that ends its owner by calling end, then notes in outcome
// whether its own closure lived through that. Whatever it needs after the
// end it takes out of its closure before.
inline std::function<void()> HandlerThatEnds(std::function<void()> end, HandlerOutcome& outcome) {
  return [witness = ClosureWitness(), end = std::move(end), &outcome] {
    const ClosureWitness* mine = witness.Here();
    HandlerOutcome* out = &outcome;
    const std::function<void()> ending = end;  // end may free the closure that holds it
    out->ran = true;
    ending();
    out->closureLived = ClosureWitness::Lives(mine);
  };
}
