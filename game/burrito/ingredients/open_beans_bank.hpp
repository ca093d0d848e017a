#pragma once

#include "engine/core/ref.hpp"
#include "engine/core/transform.hpp"
#include "game/burrito/ingredients/ingredient_controller_base.hpp"
#include "game/shell/tutorials/help_finger_controller.hpp"

namespace Cooking {

// The tin of beans: opens and hands the tap on to the beans, 2.25 s later.
class OpenBeansBank : public IngredientControllerBase {
 public:
  engine::Ref<engine::Transform> cap;
  engine::Ref<engine::Transform> _capOffPosition;
  engine::Ref<IngredientControllerBase> beans;
  engine::Ref<KWO::HelpFingerController> fingerController;

  const engine::Ref<IngredientControllerBase>& Beans() const { return beans; }

 protected:
  void Execute() override;
};

}  // namespace Cooking
