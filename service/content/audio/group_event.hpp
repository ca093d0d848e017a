#pragma once

#include <algorithm>
#include <exception>
#include <optional>
#include <string_view>
#include <vector>

#include "service/core/events/callback.hpp"
#include "service/core/logging/catched_exception.hpp"

namespace KWO::Audio {

// A multicast event of a sound group: each handler that throws is logged with
// the caller's prefix and the others still run. Handlers may subscribe or
// unsubscribe while it is raised; the raise walks a copy.
template <class Sig>
class GroupEvent;

template <class... Args>
class GroupEvent<void(Args...)> {
 public:
  using Handler = Callback<void(Args...)>;

  GroupEvent& operator+=(Handler handler) {
    if (handler) handlers_.push_back(std::move(handler));
    return *this;
  }
  GroupEvent& operator-=(const Handler& handler) {
    const auto found = std::ranges::find(handlers_, handler);
    if (found != handlers_.end()) handlers_.erase(found);
    return *this;
  }
  bool Empty() const { return handlers_.empty(); }

  void Invoke(std::string_view failure_prefix, Args... args) const {
    const std::vector<Handler> handlers = handlers_;
    for (const Handler& handler : handlers) {
      try {
        if (!handler.IsDead()) handler(args...);
      } catch (const std::exception& e) {
        Utils::LogException(e, failure_prefix);
      }
    }
  }

 private:
  std::vector<Handler> handlers_;
};

// Asked with the clip name (none for "any") and a counter that the handler
// may change: lets other parts extend the group's stop and playing queries.
using CounterCallback = GroupEvent<void(std::optional<std::string_view>, int&)>;

}  // namespace KWO::Audio
