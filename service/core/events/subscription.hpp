#pragma once

#include <utility>

#include "service/core/events/safe_event.hpp"

namespace KWO {

// How an owner exposes its event: `Owner::OnSomething() += handler` runs the
// owner's preparation (say, making its agent) and subscribes; `-=` only
// unsubscribes.
template <class Sig>
class Subscription {
 public:
  using Handler = typename SafeEvent<Sig>::Handler;

  Subscription(SafeEvent<Sig>& event, void (*prepare)()) : event_(event), prepare_(prepare) {}

  Subscription& operator+=(Handler handler) {
    if (prepare_) prepare_();
    event_ += std::move(handler);
    return *this;
  }
  Subscription& operator-=(const Handler& handler) {
    event_ -= handler;
    return *this;
  }

 private:
  SafeEvent<Sig>& event_;
  void (*prepare_)();
};

}  // namespace KWO
