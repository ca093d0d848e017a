#pragma once

#include <cstdint>

#include "engine/animator/animator.hpp"
#include "engine/animator/name_hash.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/transform.hpp"
#include "engine/data/event_binding.hpp"
#include "game/pizza/drag/simple_drag_n_drop.hpp"
#include "game/pizza/pizza/pizzas_manager.hpp"
#include "game/pizza/steps/helper_cooking_step.hpp"

namespace Game::Scripts::Cooking {

// The last kitchen step: the child drags the sliced pizza into the open
// box; the box closes, the ready line plays and the kitchen ends.
class Step9PutPizzaIntoBox : public HelperCookingStep {
 public:
  static constexpr std::uint32_t CloseBox = engine::animator_hash("CloseBox");
  static constexpr float Delay2 = 2.4F;

  engine::Ref<Pizza::PizzasManager> pizzasManager;
  engine::Ref<engine::Animator> pizzaBoxAnimator;
  // The drop target and the end of the hint's swipe.
  engine::Ref<engine::Transform> boxCenter;

  void Initiate() override;
  void StartStep() override;
  void ShowTip() override;
  void HideDetails() override {}

  // After a successful drop into the box: the box closes 2.4 s later.
  void ClosePizzaBox();
  // Called by the box's closing animation when it ends.
  void PizzaBoxClosed();

 protected:
  void StepComplete() override;

 private:
  engine::Ref<engine::Transform> PizzaTransform() const;

  engine::Ref<Helpers::SimpleDragNDrop> _pizzaDragController;
  engine::ListenerId _closeListener = 0;
};

}  // namespace Game::Scripts::Cooking
