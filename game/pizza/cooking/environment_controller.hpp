#pragma once

#include "engine/core/ref.hpp"
#include "engine/core/script.hpp"
#include "game/pizza/cooking/a_cooking_step_controller.hpp"
#include "game/pizza/cooking/cooking_steps_controller.hpp"
#include "game/pizza/cutting/cooking_cutting_controller.hpp"
#include "game/pizza/tools/cutting_knife_controller.hpp"
#include "game/pizza/tools/gravy_boat_controller.hpp"
#include "game/pizza/tools/roller_controller.hpp"

namespace Game::Scripts::Cooking {

// Sends the tools of finished steps off the table: before the ingredient
// step and, before the boxing step, the pizza knife.
class EnvironmentController : public engine::Script {
 public:
  engine::Ref<CookingStepsController> stepsController;
  engine::Ref<Controller::RollerController> rollerController;
  engine::Ref<Controller::GravyBoatController> gravyBoatController;
  engine::Ref<Controller::CuttingKnifeController> cuttingKnifeController;
  engine::Ref<Forvantel::Assets::GameData::Scripts::Cooking::Cutting::CookingCuttingController> cuttingController;

  void on_enable() override;
  void on_disable() override;

  void OnBeforeStepChange(ACookingStepController& step);

 private:
  engine::Delegate<void(ACookingStepController&)> StepHandler();
  // Before the toppings: the pin, the dough knife, the gravy boat and the recipe board leave, the plain and
  // cut dough and the painted sauce are put away.
  void ClearTableForIngredients();
};

}  // namespace Game::Scripts::Cooking
