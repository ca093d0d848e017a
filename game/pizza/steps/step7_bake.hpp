#pragma once

#include "engine/core/ref.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/transform.hpp"
#include "game/pizza/drag/simple_drag_n_drop.hpp"
#include "game/pizza/pizza/pizzas_manager.hpp"
#include "game/pizza/sound/play_sound_helper.hpp"
#include "game/pizza/steps/helper_cooking_step.hpp"

namespace Game::Scripts::Cooking {

// The baking step: the child drags the pizza onto the conveyor, the belt
// carries it through the oven (where it bakes) with the camera following,
// and the child drags it off to the end place.
class Step7Bake : public HelperCookingStep {
 public:
  engine::Ref<engine::Transform> pizzaLeftPosition;
  engine::Ref<engine::Transform> pizzaRightPosition;
  engine::Ref<engine::Transform> pizzaEndPosition;
  engine::Ref<Pizza::PizzasManager> pizzasManager;
  // The belt picture that slides by conveyorStepX during each ride.
  engine::Ref<engine::Transform> conveyor;
  float conveyorStepX = 3.0F;
  float pizzaMovingDuration = 5.0F;
  // The belt's running sound.
  engine::Ref<PlaySoundHelper> soundHelper;
  // The oven's glow, on from the ride's start.
  engine::Ref<engine::SceneObject> bakePizza;

  void awake() override;
  void Initiate() override;
  void StartStep() override;
  void ShowTip() override;
  void HideDetails() override {}

 protected:
  void StepComplete() override;

 private:
  using TipAction = void (Step7Bake::*)();

  void PutOnConveyor();
  void RideThroughOven();
  void RideEnded();
  void TakeOffConveyor();
  void Finish();
  void ShowIntoOvenTip();
  void ShowOutOfOvenTip();
  // The voice-timed hint on the pizza ending in a swipe towards `place`.
  void ShowPizzaTip(std::string_view key, const engine::Ref<engine::Transform>& place);
  engine::Ref<engine::Transform> PizzaTransform() const;
  engine::Delegate<void()> Handler(void (Step7Bake::*method)());

  engine::Ref<Pizza::PizzaManager> _pizza;
  engine::Ref<Helpers::SimpleDragNDrop> _pizzaDragController;
  TipAction _showTipAction = &Step7Bake::ShowIntoOvenTip;
};

}  // namespace Game::Scripts::Cooking
