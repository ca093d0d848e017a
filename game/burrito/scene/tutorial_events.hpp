#pragma once

#include "engine/core/engine.hpp"
#include "engine/math/vector3.hpp"
#include "service/core/events/safe_event.hpp"

namespace Cooking {

// The static hint events a burrito component declares, one pair per
// component type and engine (kept in the engine's module state).
template <class Owner>
class TutorialEvents {
 public:
  struct Events {
    explicit Events(engine::Engine&) {}
    KWO::SafeEvent<void(engine::Vector3)> OnStartTutorial;
    KWO::SafeEvent<void()> OnStopTutorial;
  };
  static KWO::SafeEvent<void(engine::Vector3)>& OnStartTutorial() { return Statics().OnStartTutorial; }
  static KWO::SafeEvent<void()>& OnStopTutorial() { return Statics().OnStopTutorial; }

 private:
  static Events& Statics() { return engine::Engine::current().module_state<Events>(); }
};

}  // namespace Cooking
