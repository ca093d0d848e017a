/*
 * Opens the egg table with a spoken line, starts the finger hints once it completes, and on
 * NextScene hands the egg over to the eating scene after a closing line.
 */
#include "game/classic/eggs/stolegs.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/scene_object.hpp"
#include "game/classic/eating/eating_controller.hpp"
#include "game/classic/kit/later.hpp"
#include "game/classic/kit/voice.hpp"
#include "game/shell/audio/audio_controller.hpp"
#include "game/shell/scenes/scene_loader.hpp"
#include "game/shell/tutorials/list_finger_objects.hpp"

void stolegs::start() {
  auto alive = ref();
  KWO::AudioController::PlaySound("qz-70", KWO::StreamGroup::FX).OnComplete(KWO::Action([alive] {
    if (!alive) return;
    if (auto list = KWO::ListFingerObjects::inst()) list->Call(0, list->_secondsToActivateHelpFinger);
  }));
  classic::KeepScreenAwake();
}

void stolegs::NextScene() {
  if (auto list = KWO::ListFingerObjects::inst()) list->TurnOff();
  KWO::AudioController::PlaySound("qz-71", KWO::StreamGroup::FX);
  classic::Later(*this, classic::ClipLength("qz-71") + kHandOverAfterLine, [] {
    auto& engine = engine::Engine::current();
    // The flag and the kept object must both be set before the switch: the flag tells the eating
    // scene which dish to expect, and the egg would otherwise go with this scene.
    EatingController::Statics().egs = true;
    if (auto* eggs = engine.find("яйцо 1")) engine.dont_destroy_on_load(*eggs);
    KWO::SceneLoader::SwitchToScene(KWO::Scenes::Eating);
  });
}
