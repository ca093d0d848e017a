/*
 * Holds named timers in one list that run_due() walks by index. Cancelling only sets a flag, as it
 * may happen inside a timer's method during that walk; run_due() erases flagged timers and those
 * of dead hosts at its end.
 */
#include "engine/core/named_timers.hpp"

#include <algorithm>

#include "engine/core/component.hpp"
#include "engine/core/failure_boundary.hpp"
#include "engine/core/method_registry.hpp"
#include "engine/core/time.hpp"
#include "engine/core/type_registry.hpp"
#include "engine/log/log.hpp"

namespace engine {

void NamedTimers::add(Component& host, std::string_view method_name, double delay, double rate) {
  timers_.push_back(
      Timer{&host, host.life_token(), std::string(method_name), time_.time_precise() + delay, rate});
}

void NamedTimers::cancel(const Component& host, std::string_view method_name) {
  for (auto& timer : timers_) {
    if (timer.host == &host && timer.method_name == method_name) timer.cancelled = true;
  }
}

void NamedTimers::cancel_all(const Component& host) {
  for (auto& timer : timers_) {
    if (timer.host == &host) timer.cancelled = true;
  }
}

bool NamedTimers::contains(const Component& host, std::string_view method_name) const {
  return std::any_of(timers_.begin(), timers_.end(), [&](const Timer& t) {
    // A cancelled timer stays listed until the next sweep, and a dead host's address may be
    // reused, so the pointer alone proves nothing.
    return !t.cancelled && t.host == &host && t.method_name == method_name && is_alive(t.token);
  });
}

bool NamedTimers::contains(const Component& host) const {
  return std::any_of(timers_.begin(), timers_.end(),
                     [&](const Timer& t) { return !t.cancelled && t.host == &host && is_alive(t.token); });
}

void NamedTimers::run_due() {
  const double now = time_.time_precise();
  // Timers added by the calls below wait for the next frame.
  const std::size_t count = timers_.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (timers_[i].cancelled || !is_alive(timers_[i].token) || !Time::reached(now, timers_[i].due)) continue;
    // Copied out because the method may add timers and so reallocate timers_.
    Component* host = timers_[i].host;
    const std::string name = timers_[i].method_name;
    // Settled before the call, so the method can cancel its own repeat and no longer finds a
    // one-shot queued. due grows from its old value, not from now: with due 12 and rate 0.5, a
    // call at 12.75 leaves 12.5, already due on the next pass.
    if (timers_[i].rate > 0) {
      timers_[i].due += timers_[i].rate;
    } else {
      timers_[i].cancelled = true;
    }
    guarded_call([&] {
      if (!MethodRegistry::instance().invoke(*host, name)) {
        log_error("Trying to Invoke method: " + host->type().short_name + "." + name + " couldn't be called.");
      }
    });
  }
  std::erase_if(timers_, [](const Timer& t) { return t.cancelled || !is_alive(t.token); });
}

}  // namespace engine
