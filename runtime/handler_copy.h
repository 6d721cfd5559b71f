#pragma once
// Calling a stored handler that may end the object storing it. A click
// handler that deletes its control, a tick handler that destroys its form:
// either frees the stored std::function, and with it the handler's own
// closure (its captured values, `this` included), while the handler still
// runs. CallCopy calls a copy made before the call, which lives until the
// call returns. After the call the caller still touches nothing of the
// object that stored the handler unless it knows that object lives.
// Portable.
#include <functional>
#include <utility>

// The handler's result, or Result's default (nothing, false, 0) when no
// handler is set.
template <class Result, class... Params, class... Args>
Result CallCopy(const std::function<Result(Params...)>& handler, Args&&... args) {
  const std::function<Result(Params...)> copy = handler;
  if (!copy) return Result();
  return copy(std::forward<Args>(args)...);
}
