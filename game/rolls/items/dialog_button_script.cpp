#include "game/rolls/items/dialog_button_script.hpp"

#include "game/rolls/scene/roles_controller.hpp"
#include "game/shell/audio/audio_controller.hpp"
#include "service/core/pause/pause_manager.hpp"
#include "service/core/scenes/scene_loader_base.hpp"

void DialogButtonScript::on_pointer_down() {
  if (KWO::PauseManager::pauseState() || isDown) return;
  KWO::AudioController::PlaySound("TestButtonClick");
  isDown = true;
}

// Once the finish is on its way (its line, then the scene load), more clicks
// change nothing: a second switch would be refused by the scene loader.
void DialogButtonScript::on_pointer_click() {
  const engine::Ref<RolesController> controller = RolesController::Instance();
  if (controller->IsFinishing() || KWO::SceneLoaderBase::IsLoadingLevel()) return;
  controller->FinishScene();
}
