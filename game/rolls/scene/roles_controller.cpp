/*
 * Runs the rice-roll scene from the opening talk to the switch to the Dragon scene. SayThen links
 * the parts: it plays a line and schedules a member function for the moment the line is over, and
 * that function either says the next line or activates an item. The opening and the nori step need
 * waits between their actions, so they run as coroutines instead. Scheduled steps are tweens
 * carrying the scene id, separate from the sounds: StopSound silences a line, while KillAllTween
 * is what drops the step waiting behind it.
 */
#include "game/rolls/scene/roles_controller.hpp"

#include <array>

#include "engine/core/engine.hpp"
#include "game/rolls/data/checked_at.hpp"
#include "game/rolls/items/bambuk_script.hpp"
#include "game/rolls/items/fish_and_cucumber.hpp"
#include "game/rolls/items/kitchen_van_script.hpp"
#include "game/rolls/items/knife_script.hpp"
#include "game/rolls/items/move_bambuk_up_script.hpp"
#include "game/rolls/items/nori_script.hpp"
#include "game/rolls/items/pan_script.hpp"
#include "game/rolls/items/plate_script.hpp"
#include "game/rolls/items/rice_in_plate_script.hpp"
#include "game/rolls/items/rice_manager.hpp"
#include "game/rolls/items/sauce_script.hpp"
#include "game/rolls/items/take_bambuk_script.hpp"
#include "game/shell/audio/audio_controller.hpp"
#include "game/shell/scenes/scene_loader.hpp"
#include "tween/tw.hpp"

namespace {

constexpr float kShortGap = 0.1F;
constexpr float kIdlePause = 0.6F;
constexpr float kOpeningCloseUp = 5;
constexpr float kOpeningToPan = 4;
constexpr float kToMats = 2;
constexpr float kToRicePlate = 2.5F;
constexpr float kNoriFirstWait = 1;
constexpr float kNoriSecondWait = 2;
constexpr float kBackFromRicePlate = 2;
// The next three are indices for the camera controller. A return trip passes the index of the move
// it undoes: TakeBambook goes back from 0, NoriRoutine from 2.
constexpr int kPanCloseUp = 0;
constexpr int kTalkCloseUp = 1;
constexpr int kRicePlate = 2;
constexpr int kHintedMat = 1;

// Starts the line as a side effect and returns the duration PlaySound reports, so call it once per
// line, at the moment the line should be heard.
float TimeLeft(std::string_view key) {
  return static_cast<float>(KWO::AudioController::PlaySound(key, KWO::StreamGroup::FX, 1, false));
}

}  // namespace

// Empty until a controller's OnCreate has filled the slot.
engine::Ref<RolesController> RolesController::Instance() {
  return engine::Engine::current().module_state<State>().Instance;
}

void RolesController::OnCreate() {
  // The base sets id, which Say attaches to its tweens and KillAllTween searches by, so it has to
  // run before anything is said.
  BaseSceneController::OnCreate();
  object().engine().module_state<State>().Instance = ref_as<RolesController>();
  m_GameBasic->set_active(false);
  m_GameStart->set_active(true);
  start_routine(engine::routine(Opening()));
}

// With 3 seconds of the line left, the default gap of 0.2 runs `then` after 3.2 seconds;
// FinishScene's gap of 0.4 makes it 3.4.
engine::tw::Tween RolesController::Say(std::string_view key, engine::tw::Callback then, float gap) {
  return engine::tw::delayed_call(TimeLeft(key) + gap, std::move(then)).id(std::string_view(id)).link(ref_as<RolesController>());
}

engine::tw::Callback RolesController::Then(Step step) {
  // Holds a reference rather than `this`, so a callback that outlives the controller does nothing.
  return [self = ref_as<RolesController>(), step] {
    if (self) (self.get()->*step)();
  };
}

// Along the chain the markers light in the order 0, 1, 3, 2, 4, 5, so m_CompleteStage needs at
// least six entries.
void RolesController::Light(int marker) { Rolls::At(m_CompleteStage, marker)->set_active(true); }

void RolesController::Talk(std::string_view animation, bool loop) {
  m_VimmsaSkeleton->initialize();
  m_VimmsaSkeleton->state()->set_animation(kTalkTrack, animation, loop);
}

engine::Coroutine RolesController::Opening() {
  cameraMove->MoveCamera(kTalkCloseUp, kOpeningCloseUp);
  Talk("Talk3", true);
  co_yield engine::wait_seconds(TimeLeft("roles-qz-49"));
  Talk("Talk3", false);
  co_yield engine::wait_seconds(TimeLeft("roles-qz-55") + kLineGap);
  Talk("Idle3", false);
  co_yield engine::wait_seconds(kIdlePause);
  Talk("Talk", true);
  co_yield engine::wait_seconds(TimeLeft("roles-qz-56") + kShortGap);
  cameraMove->MoveCamera(kPanCloseUp, kOpeningToPan);
  co_yield engine::wait_seconds(TimeLeft("roles-qz-58") + kShortGap);
  Talk("Idle3", true);
  m_PanScript->Activate();
}

void RolesController::StopSound(std::span<const std::string_view> names) {
  for (const std::string_view name : names) KWO::Audio::AudioControllerBase::StopSound(name);
}

void RolesController::TakeBambook() {
  cameraMove->MoveToStart(kPanCloseUp, kToMats);
  StopSound(std::array<std::string_view, 4>{"roles-qz-49", "roles-qz-55", "roles-qz-56", "roles-qz-58"});
  // Swaps the two groups that OnCreate set the other way round: the opening's objects go and the
  // main set appears.
  m_GameBasic->set_active(true);
  recipe->set_active(true);
  m_GameStart->set_active(false);
  SayThen("roles-qz-53", &RolesController::MatsToTargets);
}

// The mats move while the line plays, but are activated only once it has ended.
void RolesController::MatsToTargets() {
  for (const engine::Ref<TakeBambukScript>& mat : m_TakeBambukScript) mat->MoveToTarget();
  SayThen("roles-qz-54", &RolesController::ActivateMats);
}

void RolesController::ActivateMats() {
  for (int i = 0; i < static_cast<int>(m_TakeBambukScript.size()); ++i) {
    // Only the mat at index 1 is activated with true; the others get false.
    Rolls::At(m_TakeBambukScript, i)->Activate(i == kHintedMat);
  }
}

// Clears the flag only; the mat objects themselves stay enabled until KitchenVan turns them off.
void RolesController::DisableAllBambuk() {
  for (const engine::Ref<TakeBambukScript>& mat : m_TakeBambukScript) mat->isActive = false;
}

void RolesController::RiceAndSauce(int type) {
  cameraMove->MoveCamera(kRicePlate, kToRicePlate);
  StopSound(std::array<std::string_view, 2>{"roles-qz-53", "roles-qz-54"});
  DisableAllBambuk();
  Light(0);
  m_Bambuk->set_active(true);
  // `type` is an index into m_BambukSprites, so the caller's numbering must match the order of
  // that list.
  m_Bambuk->get_component<engine::SpriteRenderer>()->sprite = Rolls::At(m_BambukSprites, type);
  SayThen("roles-qz-59", &RolesController::SauceReady);
}

void RolesController::SauceReady() { m_SauceScript->Activate(); }

void RolesController::KitchenVan() {
  StopSound(std::array<std::string_view, 1>{"roles-qz-59"});
  Light(1);
  SayThen("roles-qz-61", &RolesController::PaddleToMix);
  for (const engine::Ref<TakeBambukScript>& mat : m_TakeBambukScript) mat->object().set_active(false);
}

void RolesController::PaddleToMix() { m_KitchenVanScript->Activate(false); }

void RolesController::TakeNori() { start_routine(engine::routine(NoriRoutine())); }

// Counted from the call, mixing stops, the camera returns and the marker lights at 1 second; the
// nori starts moving and its line begins at 3 seconds. The earlier line may keep playing through
// the first second.
engine::Coroutine RolesController::NoriRoutine() {
  co_yield engine::wait_seconds(kNoriFirstWait);
  StopSound(std::array<std::string_view, 1>{"roles-qz-61"});
  m_RiceManager->StopMixing();
  cameraMove->MoveToStart(kRicePlate, kBackFromRicePlate);
  Light(3);
  co_yield engine::wait_seconds(kNoriSecondWait);
  m_NoriScript->StartMove();
  ActivateTutorialAndSounds("roles-qz-63");
}

// Whichever line is named, the step that follows it is NoriReady.
void RolesController::ActivateTutorialAndSounds(std::string_view name) { SayThen(name, &RolesController::NoriReady); }

void RolesController::NoriReady() { m_NoriScript->Activate(); }

// Two lines play back to back, 64 and then 65 through RiceSecondLine, and the scoops are activated
// after the second.
void RolesController::TakeRice() {
  Light(2);
  StopSound(std::array<std::string_view, 1>{"roles-qz-63"});
  m_RiceManager->MoveToTarget();
  m_RiceInPlateScript->StartMove();
  SayThen("roles-qz-64", &RolesController::RiceSecondLine);
}

void RolesController::RiceSecondLine() { SayThen("roles-qz-65", &RolesController::ScoopsReady); }

void RolesController::ScoopsReady() { m_RiceInPlateScript->Activate(); }

void RolesController::KitchenVanOnNori() {
  m_RiceManager->MoveBackItem();
  StopSound(std::array<std::string_view, 2>{"roles-qz-64", "roles-qz-65"});
  m_KitchenVanScript->StartMove();
  SayThen("roles-qz-66", &RolesController::PaddleToSpread);
}

// The same item serves two steps and the flag tells them apart: false for mixing in PaddleToMix,
// true for spreading here.
void RolesController::PaddleToSpread() { m_KitchenVanScript->Activate(true); }

void RolesController::TakeFish() {
  StopSound(std::array<std::string_view, 1>{"roles-qz-66"});
  m_KitchenVanScript->EndMove();
  m_FishScript->StartMove();
  SayThen("roles-qz-67", &RolesController::FishReady);
}

void RolesController::FishReady() { m_FishScript->Activate(); }

void RolesController::TakeCucumber() {
  StopSound(std::array<std::string_view, 1>{"roles-qz-67"});
  m_FishScript->EndMove();
  Light(4);
  m_CucumberScript->StartMove();
  SayThen("roles-qz-68", &RolesController::CucumberReady);
}

void RolesController::CucumberReady() { m_CucumberScript->Activate(); }

// Three lines follow one another, 69 to 71, before RollReady activates the mat's roll.
void RolesController::TurnOffBambuk() {
  StopSound(std::array<std::string_view, 1>{"roles-qz-68"});
  m_CucumberScript->EndMove();
  Light(5);
  SayThen("roles-qz-69", &RolesController::RollSecondLine);
}

void RolesController::RollSecondLine() { SayThen("roles-qz-70", &RolesController::RollThirdLine); }

void RolesController::RollThirdLine() { SayThen("roles-qz-71", &RolesController::RollReady); }

void RolesController::RollReady() { m_MoveBambuk->Activate(); }

void RolesController::Hide() {
  m_NoriScript->Hide();
  m_CucumberScript->Hide();
  m_FishScript->Hide();
  m_RiceOnBambuk->set_active(false);
  m_RiceInPlateScript->Hide();
}

void RolesController::CuttingSushi() {
  // Also drops any line step still pending from the rolling, so it can't fire during the cutting.
  // This must stay ahead of StartMove and SayThen: killing tweens after them would cancel the
  // newly scheduled KnifeSecondLine.
  KillAllTween();
  StopSound(std::array<std::string_view, 3>{"roles-qz-69", "roles-qz-70", "roles-qz-71"});
  m_RollsForKnife->set_active(true);
  m_MoveBambuk->HideMask(m_SpriteDefault);
  m_BambukScript->SetMaterial(m_SpriteDefault);
  m_KnifeScript->StartMove();
  SayThen("roles-qz-79", &RolesController::KnifeSecondLine);
}

void RolesController::KnifeSecondLine() { SayThen("roles-qz-80", &RolesController::KnifeReady); }

void RolesController::KnifeReady() { m_KnifeScript->Activate(); }

void RolesController::MoveRolesToPlate() {
  m_PlateScript->StartMove();
  isTutorial = false;
  SayThen("roles-qz-72", &RolesController::PlateReady);
}

void RolesController::PlateReady() { m_PlateScript->Activate(); }

void RolesController::FinishScene() {
  // Set before the line starts, so IsFinishing is already true during the line and the gap that
  // precede the scene switch.
  finishing_ = true;
  Say("uv-qz-15", Then(&RolesController::SwitchToDragon), kFinishGap);
}

void RolesController::SwitchToDragon() { KWO::SceneLoader::SwitchToScene(KWO::Scenes::Dragon); }

void RolesController::StartMixingRice(engine::Ref<engine::Transform> target, float time) {
  m_RiceManager->StartMixing(std::move(target), time);
}

void RolesController::StopMixingRice() { m_RiceManager->StopMixing(); }

void RolesController::ActivateRiceInPlate() {
  m_RiceManager->isActive = true;
  // Each activation starts the timer again from zero; DisableRiceInPlate leaves its value alone.
  m_RiceManager->timer = 0;
}

void RolesController::DisableRiceInPlate() { m_RiceManager->isActive = false; }

engine::Vector3 RolesController::GetRollPosition() const { return m_PlateScript->GetPosition(); }
