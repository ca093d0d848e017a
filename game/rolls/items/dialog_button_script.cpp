#include "game/rolls/items/dialog_button_script.hpp"

#include "game/rolls/scene/roles_controller.hpp"
#include "game/shell/audio/audio_controller.hpp"
#include "service/core/pause/pause_manager.hpp"

void DialogButtonScript::on_pointer_down() {
  if (KWO::PauseManager::pauseState() || isDown) return;
  KWO::AudioController::PlaySound("TestButtonClick");
  isDown = true;
}

void DialogButtonScript::on_pointer_click() { RolesController::Instance()->FinishScene(); }
