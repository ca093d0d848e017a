#pragma once

#include <vector>

#include "engine/core/ref.hpp"
#include "engine/core/scene_object.hpp"
#include "game/burrito/ingredients/ingredient_controller_base.hpp"
#include "game/shell/tutorials/help_finger_controller.hpp"

namespace Cooking {

// The stack of tortillas: each tap puts the next one on the plate. Taps past
// the last tortilla are spent and leave the stack executable.
class TortillaIngredientController : public IngredientControllerBase {
 public:
  std::vector<engine::Ref<engine::SceneObject>> tortillias;
  engine::Ref<KWO::HelpFingerController> fingerController;
  int currentIndex = -1;

  void ActiveTortilla(Callback callback) override;
  // Advances; while a tortilla remains, hides the one lying on the plate.
  void HideCurrentTortilla();

 protected:
  void Execute() override;
};

}  // namespace Cooking
