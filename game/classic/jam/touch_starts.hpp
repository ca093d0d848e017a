#pragma once

#include <optional>

#include "engine/core/component.hpp"
#include "engine/core/delegate.hpp"
#include "gestures/gesture_events.hpp"
#include "gestures/gesture_recognizer.hpp"

// The jam controllers' subscription to the gesture library's touch starts:
// the one delegate added when the controller is enabled is the one removed
// when it is disabled.
class TouchStarts {
 public:
  using Handler = engine::Delegate<void(const engine::gestures::TouchStart&)>;

  template <class T>
  void Add(T& owner, void (T::*method)(const engine::gestures::TouchStart&)) {
    handler_ = Handler::member(&owner, method, owner.life_token());
    engine::gestures::recognizer().touch_started.add(*handler_);
  }
  void Remove() {
    if (handler_) engine::gestures::recognizer().touch_started.remove(*handler_);
  }

 private:
  std::optional<Handler> handler_;
};
