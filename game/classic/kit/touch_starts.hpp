#pragma once

#include <optional>

#include "engine/core/delegate.hpp"
#include "gestures/gesture_events.hpp"
#include "gestures/gesture_recognizer.hpp"

namespace classic {

// A controller's subscription to the gesture recognizer's touch starts:
// subscribed when it is enabled and removed when it is disabled, by the one
// stored delegate.
class TouchStarts {
 public:
  using Handler = engine::Delegate<void(const engine::gestures::TouchStart&)>;

  template <class T>
  void Subscribe(T& owner, void (T::*handler)(const engine::gestures::TouchStart&)) {
    delegate_ = Handler::member(&owner, handler, owner.life_token());
    engine::gestures::recognizer().touch_started.add(*delegate_);
  }

  void Unsubscribe() {
    if (delegate_) engine::gestures::recognizer().touch_started.remove(*delegate_);
  }

 private:
  std::optional<Handler> delegate_;
};

}  // namespace classic
