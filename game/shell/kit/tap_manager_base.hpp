#pragma once

#include "engine/core/engine.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/script.hpp"
#include "gestures/gesture_events.hpp"
#include "service/core/events/safe_event.hpp"

namespace TouchSystem {

// While enabled: a simple tap that picked an object raises OnObjectSimpleTap
// with it; a tap on nothing raises nothing.
class TapManagerBase : public engine::Script {
 public:
  struct State {
    explicit State(engine::Engine&) {}
    KWO::SafeEvent<void(engine::Ref<engine::SceneObject>)> OnObjectSimpleTap;
  };

  static KWO::SafeEvent<void(engine::Ref<engine::SceneObject>)>& OnObjectSimpleTap();

  void on_enable() override;
  void on_disable() override;

 private:
  void OnTap(const engine::gestures::Tap& tap);
};

}  // namespace TouchSystem
