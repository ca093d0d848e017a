#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "tween/callbacks.hpp"

namespace Cooking {

// A callback of any size for a tween's small callback slot: it travels behind
// a shared pointer; an empty one does nothing.
inline engine::tw::Callback Deferred(std::function<void()> callback) {
  return [shared = std::make_shared<std::function<void()>>(std::move(callback))] {
    if (*shared) (*shared)();
  };
}

}  // namespace Cooking
