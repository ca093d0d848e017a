#pragma once

#include <memory>

#include "engine/core/ref.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/particle_system.hpp"
#include "game/pizza/data/pizzas_database.hpp"
#include "game/pizza/steps/helper_cooking_step.hpp"
#include "game/pizza/tools/gravy_boat_controller.hpp"

namespace Game::Scripts::Cooking {

// The sauce step: the child takes the gravy boat and moves it over the dough
// until the pizza's sauce shape is painted. The tip asks to take the boat
// while it rests and to move it while it is held.
class Step22GreaseDough : public HelperCookingStep {
 public:
  engine::Ref<Controller::GravyBoatController> gravyBoatController;
  std::shared_ptr<PizzasDatabase> pizzasDatabase;
  // Where the move tip wipes.
  engine::Ref<engine::Transform> pizzaCenter;
  // Authored, not used.
  engine::Ref<engine::ParticleSystem> waterDrop;

  void Initiate() override;
  void StartStep() override;
  void ShowTip() override;
  void HideDetails() override {}
  void ClearData() override;

 protected:
  void StepComplete() override;

 private:
  using TipAction = void (Step22GreaseDough::*)();

  void ShowTakeTip();
  void ShowMoveTip();
  void GravyBoatDragStart();
  void GravyBoatDragEnd(bool success);
  void GravyBoatDraw(float progress);
  void SubscribeBoat(bool subscribe);
  engine::Delegate<void()> CompleteHandler();

  TipAction _showTipAction = &Step22GreaseDough::ShowTakeTip;
};

}  // namespace Game::Scripts::Cooking
