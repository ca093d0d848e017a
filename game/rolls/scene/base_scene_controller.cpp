#include "game/rolls/scene/base_scene_controller.hpp"

#include <string>

#include "engine/core/engine.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/log/log.hpp"
#include "game/rolls/data/data_script.hpp"
#include "game/shell/tutorials/tutorial_manager.hpp"
#include "service/content/audio/audio_controller_base.hpp"
#include "tween/tw.hpp"

namespace Dragon {

// The scene being created becomes active only after its creation callbacks,
// so the id is the name of the controller's own scene, the one about to be active.
void BaseSceneController::OnCreate() {
  id = object().scene().name();
  engine::log_info(id);
}

void BaseSceneController::OnSceneStart() { DataScript::Instance()->ChangeBackgroundMusic(); }

void BaseSceneController::OnSceneDisable() {
  stop_all_routines();
  KillAllTween();
  KWO::Audio::AudioControllerBase::ReleaseLeaveMusic();
  Tutorial::TutorialManager::Instance()->Stop(false);
}

void BaseSceneController::KillAllTween() {
  m_AllTweens = engine::tw::with_id(std::string_view(id));
  if (m_AllTweens.empty()) return;
  for (const engine::tw::Tween& tween : m_AllTweens) {
    if (tween.is_active()) tween.kill(false);
  }
  engine::log_info(std::to_string(m_AllTweens.size()) + " tween(s) was Killed");
}

}  // namespace Dragon
