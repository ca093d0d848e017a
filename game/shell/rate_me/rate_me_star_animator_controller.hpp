#pragma once

#include "engine/animator/animator.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/script.hpp"

namespace RateMePlugin {

// Drives the attention animation over the stars: it plays until a star is tapped.
class RateMeStarAnimatorController : public engine::Script {
 public:
  void on_enable() override;
  void on_disable() override;

  void StartPlay();
  void StopPlay();

  engine::Ref<engine::Animator> anim;
};

}  // namespace RateMePlugin
