#pragma once

#include "engine/core/script.hpp"
#include "engine/data/event_binding.hpp"

namespace Game::Scripts::Vorlo {

// Relays an animation event ("AnimationLastFrame") to an authored event.
class AnimationTrigger : public engine::Script {
 public:
  engine::EventBinding<> animationTriggered;

  void AnimationLastFrame() { animationTriggered.invoke(); }
};

}  // namespace Game::Scripts::Vorlo
