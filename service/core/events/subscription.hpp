#pragma once

#include <utility>

#include "service/core/events/safe_event.hpp"

namespace KWO {

// How an owner exposes its event: `Owner::OnSomething() += handler` runs the
// owner's preparation (say, making its agent) and subscribes; `-=`
// unsubscribes. An owner that follows its handler count (say, enabling its
// agent only while someone listens) gives `after_change`, run after both.
template <class Sig>
class Subscription {
 public:
  using Handler = typename SafeEvent<Sig>::Handler;

  Subscription(SafeEvent<Sig>& event, void (*prepare)(), void (*after_change)() = nullptr)
      : event_(event), prepare_(prepare), after_change_(after_change) {}

  Subscription& operator+=(Handler handler) {
    if (prepare_) prepare_();
    event_ += std::move(handler);
    if (after_change_) after_change_();
    return *this;
  }
  Subscription& operator-=(const Handler& handler) {
    event_ -= handler;
    if (after_change_) after_change_();
    return *this;
  }

 private:
  SafeEvent<Sig>& event_;
  void (*prepare_)();
  void (*after_change_)();
};

}  // namespace KWO
