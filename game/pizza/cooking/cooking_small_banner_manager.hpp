#pragma once

#include "engine/core/script.hpp"
#include "game/pizza/cooking/a_cooking_step_controller.hpp"

namespace Game::Scripts::Cooking {

// Places or hides the small banner at every change of step, once the
// banner has been seen visible.
class CookingSmallBannerManager : public engine::Script {
 public:
  void on_enable() override;
  void on_disable() override;

  void ManageBanner(ACookingStepController& step);

 private:
  engine::Delegate<void(ACookingStepController&)> Handler();

  bool _isBanner = false;
};

}  // namespace Game::Scripts::Cooking
