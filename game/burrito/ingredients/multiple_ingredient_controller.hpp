#pragma once

#include <vector>

#include "engine/core/ref.hpp"
#include "engine/core/transform.hpp"
#include "engine/math/vector2.hpp"
#include "game/burrito/ingredients/ingredient_controller_base.hpp"
#include "game/burrito/ingredients/ingredient_movement_handler.hpp"
#include "game/burrito/ingredients/piece_spread.hpp"
#include "game/shell/tutorials/help_finger_controller.hpp"

namespace Cooking {

// A bowl (or the beans) whose pieces jump onto the tortilla; a stage other
// than 0 asks the hub for the next part as the pieces start.
class MultipleIngredientController : public IngredientControllerBase, public PieceSpreader {
 public:
  MultipleIngredientController() : PieceSpreader(1) {}

  int stage = 0;
  bool _isStartMoveUp = false;
  engine::Ref<KWO::HelpFingerController> fingerController;

  void start() override;
  // The resume: the same targets, each piece straight there in 0.1 s.
  void ActiveIngredients();

 protected:
  void Execute() override;

 private:
  void Spread(const MovePiece& move);

  engine::Vector2 liftPoint_{};
};

}  // namespace Cooking
