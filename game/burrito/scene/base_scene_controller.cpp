#include "game/burrito/scene/base_scene_controller.hpp"

#include <utility>

#include "engine/core/engine.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/scene_object.hpp"
#include "game/rolls/data/data_script.hpp"
#include "service/content/audio/audio_controller_base.hpp"

namespace {

BaseSceneController::State& Statics() { return engine::Engine::current().module_state<BaseSceneController::State>(); }

}  // namespace

engine::Ref<BaseSceneController> BaseSceneController::Instance() { return Statics().Instance; }

void BaseSceneController::Instance(engine::Ref<BaseSceneController> controller) {
  Statics().Instance = std::move(controller);
}

const std::string& BaseSceneController::GetID() { return Statics().id; }

// A scene being created becomes active only after its creation callbacks, so
// the controller's own scene is the one about to be active.
void BaseSceneController::awake() { Statics().id = object().scene().name(); }

// A data object of an ended rolls scene reads dead and asks for nothing.
void BaseSceneController::OnSceneEnable() {
  if (const engine::Ref<DataScript> data = DataScript::Instance()) data->ChangeBackgroundMusic();
}

void BaseSceneController::OnSceneDisable() {
  stop_all_routines();
  KWO::Audio::AudioControllerBase::ReleaseLeaveMusic();
}
