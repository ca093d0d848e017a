#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

#include "engine/core/delegate.hpp"
#include "engine/core/failure_boundary.hpp"

namespace engine {

// Plain multicast notification for the engine. Main thread only.
//  - add keeps duplicates; remove takes the last matching entry.
//  - raise walks a snapshot of the handlers taken when it starts: handlers
//    added during a raise first run in the next one, handlers removed during
//    it still run in this one.
//  - Handlers of dead owners are skipped and dropped.
//  - Each handler call is a failure boundary: an exception is logged and the
//    remaining handlers still run.
// Raising reuses one snapshot buffer per nesting depth, so a raise allocates
// nothing unless the handler list outgrew the buffer. An event must outlive
// its own raise.
template <class... Args>
class Event {
 public:
  using Handler = Delegate<void(Args...)>;

  Event() = default;
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;

  void add(Handler handler) { handlers_.push_back(std::move(handler)); }

  bool remove(const Handler& handler) {
    const auto last = std::find(handlers_.rbegin(), handlers_.rend(), handler);
    if (last == handlers_.rend()) return false;
    handlers_.erase(std::next(last).base());
    return true;
  }

  void raise(Args... args) {
    raise_with([](const auto& call) { guarded_call(call); }, args...);
  }

  // raise with a caller-chosen boundary: `guard(call)` must run `call()` and
  // deal with what it throws. For sinks that cannot report through the log.
  template <class Guard>
  void raise_with(Guard&& guard, Args... args) {
    DepthScope scope(*this);
    // Snapshots at other depths may move when this list grows; their element
    // storage does not, so outer raises keep valid references.
    if (snapshots_.size() <= scope.depth) snapshots_.emplace_back();
    snapshots_[scope.depth].assign(handlers_.begin(), handlers_.end());
    bool saw_dead = false;
    for (const Handler& handler : snapshots_[scope.depth]) {
      if (handler.is_dead()) {
        saw_dead = true;
        continue;
      }
      guard([&] { handler(args...); });
    }
    snapshots_[scope.depth].clear();
    if (saw_dead) std::erase_if(handlers_, [](const Handler& h) { return h.is_dead(); });
  }

  bool has_listeners() const {
    return std::any_of(handlers_.begin(), handlers_.end(), [](const Handler& h) { return !h.is_dead(); });
  }
  void clear() { handlers_.clear(); }
  std::size_t size() const { return handlers_.size(); }

  Event& operator+=(Handler handler) {
    add(std::move(handler));
    return *this;
  }
  Event& operator-=(const Handler& handler) {
    remove(handler);
    return *this;
  }

 private:
  struct DepthScope {
    explicit DepthScope(Event& event) : event(event), depth(event.depth_++) {}
    ~DepthScope() { --event.depth_; }
    DepthScope(const DepthScope&) = delete;
    DepthScope& operator=(const DepthScope&) = delete;
    Event& event;
    std::size_t depth;
  };

  std::vector<Handler> handlers_;
  std::vector<std::vector<Handler>> snapshots_;
  std::size_t depth_ = 0;
};

}  // namespace engine
