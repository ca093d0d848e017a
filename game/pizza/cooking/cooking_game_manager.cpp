/*
 * Starts cooking in the kitchen scene and leaves for the eating scene once StepsComplete is
 * raised. It hears that event only while enabled.
 */
#include "game/pizza/cooking/cooking_game_manager.hpp"

#include "game/pizza/cooking/player_helper_manager.hpp"
#include "game/pizza/data/prefs_helper.hpp"
#include "game/pizza/kit/q_virtual.hpp"
#include "game/shell/scenes/scene_loader.hpp"

namespace Game::Scripts::Cooking {

void CookingGameManager::start() {
  // Asked for before cooking starts, because StartCooking reads the pizza's recipe sprite through
  // its own manager reference.
  if (pizzasManager) pizzasManager->GetPizzaToCook();
  if (stepsController) stepsController->StartCooking();
}

engine::Delegate<void()> CookingGameManager::StepsCompleteHandler() {
  return engine::Delegate<void()>::member(this, &CookingGameManager::OnStepsComplete, life_token());
}

void CookingGameManager::on_enable() { CookingStepsController::StepsComplete() += StepsCompleteHandler(); }

void CookingGameManager::on_disable() { CookingStepsController::StepsComplete() -= StepsCompleteHandler(); }

void CookingGameManager::on_destroy() {
  Vorlo::QVirtual::KillAll();
  PlayerHelperManager::HideFinger();
}

void CookingGameManager::OnStepsComplete() {
  // The unlock comes before the scene switch, so it is requested while the kitchen is still the
  // running scene.
  PrefsHelper::UnlockStorageZone();
  KWO::SceneLoader::SwitchToScene(KWO::Scenes::PizzaEating, -1);
}

}  // namespace Game::Scripts::Cooking
