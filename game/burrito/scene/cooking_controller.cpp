/*
 * Drives the burrito hub as a chain of spoken lines and ingredients. At start, a stored progress
 * of 0 plays the opening part, while a higher value goes through a fast-forward that restores the
 * finished steps and then plays the one that is due. A typical part speaks, waits for the clip's
 * length, shows the hint finger and activates its ingredient. Control comes back through the
 * public parts and NextPart, which lead on to the side scenes.
 */
#include "game/burrito/scene/cooking_controller.hpp"

#include <array>

#include "engine/core/engine.hpp"
#include "game/burrito/ingredients/ingredient_controller_base.hpp"
#include "game/burrito/ingredients/multiple_ingredient_controller.hpp"
#include "game/burrito/scene/burrito_progress.hpp"
#include "game/burrito/scene/tortilla_cooking.hpp"
#include "game/shell/scenes/scene_loader.hpp"

namespace Cooking {

namespace {

constexpr float kLineGap = 0.2F;
constexpr int kLastMeatLine = 5;
// Stages 0 to 4 index this table and its size is tied to kLastMeatLine, so stage 5 is the first
// without a line. The qz and jy keys alternate the two speakers.
constexpr std::array<std::string_view, kLastMeatLine> kMeatLines{"br-qz-123", "jy-53", "br-qz-124", "jy-54",
                                                                  "br-qz-125"};
enum Target { kStack = 0, kBottle = 1, kTin = 2, kCorn = 3, kVegetables = 4 };
// Steps are compared with the stored number: with 3 stored, steps 1 and 2 are restored and step 3
// is played.
enum Progress { kTortilla = 1, kChili = 2, kBeans = 3, kCornPicked = 4, kVegetablesSliced = 5, kMeatFried = 6 };

}  // namespace

engine::Ref<CookingController> CookingController::Instance() {
  return engine::Engine::current().module_state<State>().Instance;
}

void CookingController::start() {
  object().engine().time().set_time_scale(1);
  engine::Ref<CookingController>& instance = object().engine().module_state<State>().Instance;
  if (!instance) instance = ref_as<CookingController>();
  StartIdle(_gubbo);
  StartIdle(_father);
  _stateCookingScene = StoredProgress();
  if (_stateCookingScene == 0) {
    TortillaPart();
    return;
  }
  _indexStateGame = kTortilla;
  SetStateCookingScene();
}

float CookingController::SayAndAnimate(std::string_view phrase, const Skeleton& mascot, const Skeleton& father) {
  return Cooking::SayAndAnimate(*this, _tweenSound, phrase, mascot, father);
}

void CookingController::ShowFinger(int target, engine::Vector3 offset) {
  if (fingerController) fingerController->ShowFinger(target, offset);
}

// Each wait is the length of the line just started, so the next line begins when that one ends.
// The ingredient is activated only as the last line begins.
void CookingController::TortillaPart() {
  Later(Say("br-qz-108"), [this] {
    Later(Say("jy-48"), [this] {
      Say("br-qz-109");
      ShowFinger(kStack);
      m_Tortilla->Activate();
    });
  });
}

void CookingController::ChiliPart() {
  Later(Say("jy-49"), [this] {
    Say("br-qz-110");
    ShowFinger(kBottle);
    m_Chili->Activate();
  });
}

void CookingController::BeansPart() {
  Later(Say("jy-51"), [this] {
    Say("br-qz-113");
    ShowFinger(kTin);
    m_Beans->Activate();
  });
}

void CookingController::CornGrainPart() {
  Later(Say("br-qz-114"), [this] {
    Say("jy-52");
    ShowFinger(kCorn, {0, -1, 0});
    m_Corn->Activate();
  });
}

// Also the entry point when 4 is stored, so it sets both objects itself instead of relying on
// CornGrainPart having run.
void CookingController::CornPart() {
  m_Corn->object().set_active(false);
  m_CornBowl->object().set_active(true);
  Later(Say("br-qz-118"), [this] {
    ShowFinger(kCorn);
    Later(Say("br-qz-119"), [this] { m_CornBowl->Activate(); });
  });
}

void CookingController::SlicingVegetablesPart() {
  Later(Say("br-qz-120") + kLineGap, [] { KWO::SceneLoader::SwitchToScene(KWO::Scenes::SlicingVegetables); });
}

void CookingController::AddVegetableToTortilla() {
  _tortillaCooking->ActiveBowlWithPepper();
  Later(Say("br-qz-122") + kLineGap, [this] {
    ShowFinger(kVegetables);
    m_PepperHolder->Activate();
  });
}

void CookingController::SlicingMeat(int stage) {
  if (stage == kLastMeatLine) {
    KWO::SceneLoader::SwitchToScene(KWO::Scenes::MeatCooking);
    return;
  }
  // Stage 5 has already left above, so this stops numbers outside 0 to 5 before .at() would throw.
  if (stage < 0 || stage > kLastMeatLine) return;
  Later(Say(kMeatLines.at(static_cast<std::size_t>(stage))) + kLineGap, [this, stage] { SlicingMeat(stage + 1); });
}

void CookingController::NextPart(int index) {
  if (index == 1) SlicingVegetablesPart();
  if (index == 2) SlicingMeat(0);
}

void CookingController::EndScene() {
  // Cleared before leaving, so the next hub start reads 0 and begins with the tortilla.
  ClearProgress();
  KWO::SceneLoader::SwitchToScene(KWO::Scenes::Map);
}

void CookingController::CookBurritos() {
  KWO::SceneLoader::SimulateTransition(
      [table = _tortillaCooking] {
        if (table) table->LastScene();
      },
      true);
}

// Re-entrant: the cursor stays in _indexStateGame, so a re-entry from a
// resume callback goes on where the previous call stopped.
void CookingController::SetStateCookingScene() {
  const auto reenter = [self = ref_as<CookingController>()] {
    if (self) self->SetStateCookingScene();
  };
  while (_stateCookingScene >= _indexStateGame) {
    switch (_indexStateGame) {
      case kTortilla:
        if (_stateCookingScene == kTortilla) return TortillaPart();
        // The cursor advances before reenter is handed over, so the callback finds step 2 whenever
        // it comes.
        _indexStateGame = kChili;
        return m_Tortilla->ActiveTortilla(reenter);
      case kChili:
        if (_stateCookingScene == kChili) return ChiliPart();
        _indexStateGame = kBeans;
        return m_Chili->ActiveChiliSouce(reenter);
      case kBeans:
        if (_stateCookingScene == kBeans) return BeansPart();
        _indexStateGame = kCornPicked;
        // The nested call runs the later steps first: with 5 stored it reaches
        // AddVegetableToTortilla, then the corn is restored, and the beans last. The cursor has to
        // move before the call, otherwise the same case would be entered without end.
        SetStateCookingScene();
        _beans->ActiveIngredients();
        return;
      case kCornPicked:
        if (_stateCookingScene == kCornPicked) return CornPart();
        _indexStateGame = kVegetablesSliced;
        SetStateCookingScene();
        _corn->ActiveIngredients();
        _tortillaCooking->ActiveCornWithPepper();
        return;
      case kVegetablesSliced:
        if (_stateCookingScene == kVegetablesSliced) return AddVegetableToTortilla();
        _pepperHolder->ActiveIngredients();
        _tortillaCooking->ActiveBowlWithPepper();
        _indexStateGame = kMeatFried;
        break;
      default:
        _tortillaCooking->LastScene();
        // Puts the cursor at 7, past a stored 6, so a further call skips the loop.
        _indexStateGame = kMeatFried + 1;
        return;
    }
  }
}

void CookingController::OnSceneDisable() {
  _tweenSound.kill();
  BaseSceneController::OnSceneDisable();
}

}  // namespace Cooking
