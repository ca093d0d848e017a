/*
 * Drives the dragon scene from the opening line to the return to the map. StartRoutine has the
 * panel slide in; once it has arrived, its event calls Activate, and the press of a piece calls
 * StopTutorial through the other event. Released pieces ask ChekPosition, which counts the filled
 * places in `count` and enters the finish at the last one. From there NextScene, DragonIdle and
 * BackToMap follow one another by delayed calls, timed by the value PlaySound returned for the
 * spoken line.
 */
#include "game/rolls/dragon/dragon_script.hpp"

#include <string>

#include "engine/core/engine.hpp"
#include "game/rolls/data/checked_at.hpp"
#include "game/rolls/data/data_script.hpp"
#include "game/rolls/data/table_moves.hpp"
#include "game/rolls/dragon/element_script.hpp"
#include "game/rolls/dragon/top_panel_script.hpp"
#include "game/shell/audio/audio_controller.hpp"
#include "game/shell/scenes/scene_loader.hpp"
#include "game/shell/tutorials/tutorial_manager.hpp"
#include "service/content/ads/ads_manager.hpp"
#include "tween/tw.hpp"

namespace Dragon {

namespace {

constexpr float kHintDelay = 2;
constexpr float kHintSpeed = 3;
constexpr float kHintPathTime = 2;
constexpr float kHintRaise = 0.3F;
constexpr int kHintPathOrder = 100;
constexpr const char* kHintPathLayer = "interface";

// Starts the sound at once and hands back PlaySound's result, which the callers use as a delay in
// seconds; one call therefore both speaks and times what follows.
float Say(std::string_view key) { return static_cast<float>(KWO::AudioController::PlaySound(key)); }

// add and remove both get a delegate built here from the same object, method and life token, so
// the one removed matches the one added.
engine::Delegate<void()> Handler(DragonScript* self, void (DragonScript::*method)()) {
  return engine::Delegate<void()>::member(self, method, self->life_token());
}

}  // namespace

engine::Ref<DragonScript> DragonScript::Instance() {
  return engine::Engine::current().module_state<State>().Instance;
}

void DragonScript::OnCreate() {
  BaseSceneController::OnCreate();
  object().engine().module_state<State>().Instance = ref_as<DragonScript>();
}

void DragonScript::on_enable() {
  TopPanelScript::OnStartTutorial().add(Handler(this, &DragonScript::Activate));
  ElementScript::OnStopTutorial().add(Handler(this, &DragonScript::StopTutorial));
}

void DragonScript::OnSceneDisable() {
  TopPanelScript::OnStartTutorial().remove(Handler(this, &DragonScript::Activate));
  ElementScript::OnStopTutorial().remove(Handler(this, &DragonScript::StopTutorial));
}

void DragonScript::OnSceneStart() { start_routine(engine::routine(StartRoutine())); }

engine::Coroutine DragonScript::StartRoutine() {
  co_yield engine::wait_seconds(kStartWait);
  SceneCall(Say("roles-qz-74"), [panel = m_TopPanel] {
    if (panel) panel->ViewPanel(kPanelSlide);
  });
}

engine::tw::Tween DragonScript::Scene(engine::tw::Tween tween) {
  return tween.id(std::string_view(id)).link(ref_as<DragonScript>());
}

engine::tw::Tween DragonScript::SceneCall(float delay, engine::tw::Callback call) {
  return Scene(engine::tw::delayed_call(delay, std::move(call)));
}

void DragonScript::Activate() {
  // The piece's ID, dealt out by the panel's shuffle, picks the target, not its index in the list:
  // a first piece with ID 3 is led to whiteSprites[3].
  const ElementScript& first = *Rolls::At(elementScripts, 0);
  const engine::Vector3 p = first.transform().position();
  const engine::Vector3 at{p.x, p.y + kHintRaise, p.z};
  const engine::Vector3 target = Rolls::At(whiteSprites, first.ID)->transform().position();
  Tutorial::TutorialManager::Instance()->Play(
      {Tutorial::TutorialItem(Tutorial::FingerAnimations::Tap_Down, at, 0, false),
       Tutorial::TutorialItem(Tutorial::FingerAnimations::None, at, {target}, false, kHintPathTime, kHintPathOrder, 0,
                              kHintPathLayer)},
      kHintDelay, true, {}, kHintSpeed);
}

void DragonScript::StopTutorial() { Tutorial::TutorialManager::Instance()->Stop(false); }

void DragonScript::ActivetingDragonElements(int id, bool on) { Rolls::At(m_DragonSpriteRenderer, id)->object().set_active(on); }

bool DragonScript::ChekPosition(int id, engine::Vector3 position) {
  const engine::Ref<engine::SpriteRenderer>& place = Rolls::At(m_DragonSpriteRenderer, id);
  // The limit itself is a miss: with range 0.5 a drop 0.49 away lands and one exactly 0.5 away
  // does not. A miss returns before anything is changed.
  if (Rolls::PlaneDistance(place->transform().position(), position) >= range) return false;
  ++count;
  KWO::AudioController::PlaySound("fx-5");
  engine::tw::fade(place, 1, 0).link(ref_as<DragonScript>());
  place->set_shared_material(defaultMaterial);
  m_TopPanel->Change(id);
  // Relies on a place being counted once, which holds because on_pointer_up deactivates a piece
  // that landed. With 8 places, the call that lifts count from 7 to 8 starts the finish.
  if (count == static_cast<int>(m_DragonSpriteRenderer.size())) {
    m_TopPanel->HidePanel();
    NextScene();
  }
  return true;
}

void DragonScript::NextScene() {
  m_Particle->set_active(true);
  const engine::Vector3 at = m_Particle->transform().position();
  m_Particle->transform().set_position({at.x, at.y, kParticleZ});
  KWO::AdsManager::HideSmallBanner();
  KWO::AudioController::PlaySound("Finish");
  DragonAnimation();
  SceneCall(Say("roles-qz-75") + kLineGap, [self = ref_as<DragonScript>()] {
    if (self) self->DragonIdle();
  });
}

void DragonScript::DragonAnimation() {
  dragon->object().set_active(true);
  for (const engine::Ref<engine::SceneObject>& still : dragonObjects) still->set_active(false);
  dragon->initialize();
  dragon->state()->set_animation(kDragonTrack, "dragon", true);
}

void DragonScript::DragonIdle() {
  dragon->state()->set_animation(kDragonTrack, "idle", true);
  SceneCall(Say("roles-qz-76") + kLineGap, [self = ref_as<DragonScript>()] {
    if (self) self->BackToMap();
  });
}

void DragonScript::BackToMap() {
  const engine::Ref<DataScript> data = DataScript::Instance();
  // Stored before the switch to the map is asked for: stage 4 becomes 6.
  data->CurrentStage(data->CurrentStage() + kStageStep);
  KWO::SceneLoader::SwitchToScene(KWO::Scenes::Map);
}

}  // namespace Dragon
