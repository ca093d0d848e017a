#pragma once

#include "engine/core/ref.hpp"
#include "engine/core/script.hpp"
#include "game/pizza/cooking/cooking_steps_controller.hpp"
#include "game/pizza/pizza/pizzas_manager.hpp"

namespace Game::Scripts::Cooking {

// The kitchen scene's game manager: at the first frame it creates the pizza
// and starts cooking; when the steps are complete it unlocks the storage
// zone and switches to the eating scene; at the scene's end it kills the
// kitchen's tweens and hides the finger.
class CookingGameManager : public engine::Script {
 public:
  engine::Ref<Pizza::PizzasManager> pizzasManager;
  engine::Ref<CookingStepsController> stepsController;

  void start() override;
  void on_enable() override;
  void on_disable() override;
  void on_destroy() override;

 private:
  engine::Delegate<void()> StepsCompleteHandler();
  void OnStepsComplete();
};

}  // namespace Game::Scripts::Cooking
