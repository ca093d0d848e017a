/*
 * Holds the short actions of the table's simpler items: leaving for the corn-cleaning scene,
 * sliding to the board in half a second, playing a sound, or writing a log line. None of them
 * calls the hub or stores progress.
 */
#include "game/burrito/ingredients/table_ingredients.hpp"

#include "engine/log/log.hpp"
#include "game/shell/audio/audio_controller.hpp"
#include "game/shell/scenes/scene_loader.hpp"
#include "tween/tw.hpp"

namespace Cooking {

// Cleared at once, so a second tap during the switch does nothing.
void CornIngradient::Execute() {
  executable = false;
  if (fingerController) fingerController->HideFinger();
  KWO::SceneLoader::SwitchToScene(KWO::Scenes::CornCleaning);
}

void PepperIngredientController::Execute() {
  engine::tw::move(transform().ref_as<engine::Transform>(), boardPos->position(), 0.5F);
}

void GuacamoleIngredient::Execute() { KWO::AudioController::PlaySound("qz-95", KWO::StreamGroup::FX); }

void KnifeIngredientController::Execute() { engine::log_info("Knife execution"); }

}  // namespace Cooking
