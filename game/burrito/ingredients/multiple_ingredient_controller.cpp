/*
 * Sends the pieces of a bowl to random spots on the tortilla, by hops on a tap or by quick
 * straight moves on a resume. Both ways go through Spread, which also clears executable, so a
 * resumed bowl no longer reacts to taps. Only the tap plays the sound and calls the hub.
 */
#include "game/burrito/ingredients/multiple_ingredient_controller.hpp"

#include "engine/core/scene_object.hpp"
#include "game/burrito/ingredients/piece_spread.hpp"
#include "game/burrito/scene/cooking_controller.hpp"
#include "game/shell/audio/audio_controller.hpp"
#include "tween/tw.hpp"

namespace Cooking {

namespace {

constexpr float kLift = 1.4F;
constexpr float kSoundDelay = 1;

}  // namespace

void MultipleIngredientController::start() {
  const engine::Vector3 at = transform().position();
  // Taken once from the resting place: a bowl at y = -2 gives a lift height of -0.6.
  liftPoint_ = {at.x, at.y + kLift};
}

void MultipleIngredientController::Spread(const MovePiece& move) {
  SpreadPieces(object().engine().random(), move, false);
  executable = false;
}

void MultipleIngredientController::Execute() {
  engine::tw::delayed_call(kSoundDelay, [] { KWO::AudioController::PlaySound("StackingBeans", KWO::StreamGroup::FX); })
      .link(ref_as<MultipleIngredientController>());
  if (fingerController) fingerController->HideFinger();
  Spread([this](IngredientMovementHandler& mover, engine::Vector2 target) {
    if (_isStartMoveUp) {
      mover.Move(target, liftPoint_);
    } else {
      mover.Move(target);
    }
  });
  // Stage 0 ends here without telling the hub.
  if (stage == 0) return;
  if (const engine::Ref<CookingController> hub = CookingController::Instance()) hub->NextPart(stage);
}

void MultipleIngredientController::ActiveIngredients() {
  Spread([](IngredientMovementHandler& mover, engine::Vector2 target) { mover.StartMove(target); });
}

}  // namespace Cooking
