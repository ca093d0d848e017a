/*
 * Gates taps: even an idle ingredient's tap stops the tutorial.
 */
#include "game/burrito/ingredients/ingredient_controller_base.hpp"

namespace Cooking {

void IngredientControllerBase::ExecuteMe() {
  if (OnStopTutorial()) OnStopTutorial().Invoke();
  if (executable) Execute();
}

}  // namespace Cooking
