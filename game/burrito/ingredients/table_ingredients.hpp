#pragma once

#include "engine/core/ref.hpp"
#include "engine/core/transform.hpp"
#include "game/burrito/ingredients/ingredient_controller_base.hpp"
#include "game/shell/tutorials/help_finger_controller.hpp"

namespace Cooking {

// The corn cob: sends the child to the corn-cleaning scene.
class CornIngradient : public IngredientControllerBase {
 public:
  engine::Ref<KWO::HelpFingerController> fingerController;

 protected:
  void Execute() override;
};

// The vegetables (and the meat) lying on the table: slide to the board.
class PepperIngredientController : public IngredientControllerBase {
 public:
  engine::Ref<engine::Transform> boardPos;

 protected:
  void Execute() override;
};

class GuacamoleIngredient : public IngredientControllerBase {
 protected:
  void Execute() override;
};

class KnifeIngredientController : public IngredientControllerBase {
 protected:
  void Execute() override;
};

}  // namespace Cooking
