/*
 * Runs the slicing scene as a loop of turns driven by events. Activate releases the vegetables;
 * the tapped one calls Disable, flies to the board and hands itself over through StartKnifePart,
 * which starts the cut. When the cut ends, OnMoveSlicingParts sends the pieces to the plate, and
 * their landings, counted in AddPart, lead back to Activate. The instance and the three events
 * live in module state, so vegetables and pieces reach them without a reference to the controller.
 */
#include "game/burrito/slicing/slicing_vegetables_controller.hpp"

#include "engine/core/engine.hpp"
#include "game/burrito/scene/burrito_progress.hpp"
#include "game/burrito/slicing/slicing_part.hpp"
#include "game/burrito/slicing/vegetable_script.hpp"
#include "game/rolls/data/checked_at.hpp"
#include "game/shell/audio/audio_controller.hpp"
#include "game/shell/scenes/scene_loader.hpp"
#include "service/content/audio/audio_controller_base.hpp"

namespace Cooking {

namespace {

constexpr float kLineGap = 0.2F;
constexpr int kVegetablesToCut = 5;
constexpr int kSlicedProgress = 5;
constexpr float kCuttingSoundAfter = 0.5F;
constexpr float kCuttingTime = 2;
constexpr float kFragmentsSoundAfter = 0.3F;
// The flying pieces have sorting order 14, so 15 puts the knife in front of them during the cut
// and 10 puts it behind them afterwards.
constexpr int kKnifeInFront = 15;
constexpr int kKnifeBehind = 10;
constexpr int kHandTrack = 1;
constexpr float kSamePileHeight = 0.1F;
// Indexes into m_SlicingVegetable, which do not follow the values of Vegetables: RedPepper is 1
// there, but its pile is 2. Tomatoes have two piles.
enum Pile { kOrangePile = 0, kYellowPile = 1, kRedPile = 2, kFirstTomatoPile = 3, kSecondTomatoPile = 4 };

SlicingVegetablesController::State& Statics() {
  return engine::Engine::current().module_state<SlicingVegetablesController::State>();
}

engine::Vector2 XY(const engine::Ref<engine::Transform>& point) {
  const engine::Vector3 at = point->position();
  return {at.x, at.y};
}

}  // namespace

engine::Ref<SlicingVegetablesController> SlicingVegetablesController::Instance() { return Statics().Instance; }
KWO::SafeEvent<void()>& SlicingVegetablesController::ActivateVegetables() { return Statics().ActivateVegetables; }
KWO::SafeEvent<void()>& SlicingVegetablesController::DisableVegetables() { return Statics().DisableVegetables; }
KWO::SafeEvent<void(engine::Vector2, const Sprites&)>& SlicingVegetablesController::OnMoveSlicingParts() {
  return Statics().OnMoveSlicingParts;
}

void SlicingVegetablesController::start() {
  engine::Ref<SlicingVegetablesController>& instance = Statics().Instance;
  if (!instance) instance = ref_as<SlicingVegetablesController>();
  for (const engine::Ref<engine::ParticleSystem>& system : m_SlicingParticleSystem) {
    if (system) system->stop();
  }
  for (const engine::Ref<engine::SpriteRenderer>& pile : m_SlicingVegetable) {
    // The piles start fully transparent; ShowSlicingVegetable makes each one visible when its turn
    // has been cut.
    if (pile) pile->color = {0, 0, 0, 0};
  }
  m_CountVegetables = 0;
  StartIdle(_father);
  StartIdle(_gubbo);
  After(*this, SayAndAnimate("br-qz-121") + kLineGap, [this] { Activate(); });
}

float SlicingVegetablesController::SayAndAnimate(std::string_view phrase) {
  return Cooking::SayAndAnimate(*this, _tweenSound, phrase, _gubbo, _father);
}

void SlicingVegetablesController::Activate() {
  m_CountPart = 0;
  // m_CountVegetables counts the turns released so far, so it is 0 on the first call, when there
  // is no cut vegetable to show. On the call after the fifth turn the last pile is shown and the
  // scene ends without another release.
  if (m_CountVegetables > 0) {
    ShowSlicingVegetable();
    if (m_CountVegetables >= kVegetablesToCut) {
      StoreProgress(kSlicedProgress);
      KWO::SceneLoader::SwitchToScene(KWO::Scenes::CookingScene);
      return;
    }
  }
  if (ActivateVegetables()) {
    ++m_CountVegetables;
    ActivateVegetables().Invoke();
  }
  if (isFirstSlice && fingerController) {
    fingerController->HideFinger();
    fingerController->ShowFinger();
  }
}

void SlicingVegetablesController::Disable() {
  DisableVegetables().Invoke();
  if (!isFirstSlice) return;
  if (_tutorialHandler) _tutorialHandler->StopTutorial();
  if (fingerController) fingerController->HideFinger();
  isFirstSlice = false;
}

void SlicingVegetablesController::WithParticles(Vegetables type, bool play) {
  const int index = static_cast<int>(type);
  if (index < 0 || index >= static_cast<int>(m_SlicingParticleSystem.size())) return;
  const engine::Ref<engine::ParticleSystem>& system = m_SlicingParticleSystem[static_cast<std::size_t>(index)];
  if (!system) return;
  // Stopping first makes a system that is still running start afresh. A type with no entry in the
  // list has no particles and has already returned above.
  system->stop();
  if (play) system->play();
}

// The delayed calls are linked to this controller, so `this` outlives them.
void SlicingVegetablesController::StartSlicing() {
  // The tween is kept so that on_disable can cancel a cutting sound that has not begun yet.
  _tweenSound = After(*this, kCuttingSoundAfter,
                      [] { KWO::AudioController::PlaySound("CuttingMeat", KWO::StreamGroup::FX, 1, true); });
  if (_father) {
    _father->initialize();
    _father->state()->set_animation(kHandTrack, "CutWithKnife", false);
    _father->state()->add_animation(kHandTrack, "Idle2", true, 0);
  }
  if (_fatherKnife) _fatherKnife->sorting_order = kKnifeInFront;
  // The vegetable and its type are copied into the delayed call, so the end of the cut works on
  // the vegetable that began it, whatever m_CurrentVegetable holds by then.
  const engine::Ref<VegetableScript> vegetable = m_CurrentVegetable;
  const Vegetables type = vegetable->GetTypeVegetable();
  WithParticles(type, true);
  vegetable->Hide();
  After(*this, kCuttingTime, [this, vegetable, type] {
    if (_fatherKnife) _fatherKnife->sorting_order = kKnifeBehind;
    KWO::Audio::AudioControllerBase::StopSound("CuttingMeat");
    After(*this, kFragmentsSoundAfter, [] { KWO::AudioController::PlaySound("FlightFragments", KWO::StreamGroup::FX); });
    WithParticles(type, false);
    // Every listening piece flies, whichever vegetable was cut. Only the sprites differ, and each
    // piece picks its own during this call, so the list is not needed later.
    OnMoveSlicingParts().Invoke(GetPlatePosition(), vegetable->GetAllSprite());
  });
}

void SlicingVegetablesController::StartKnifePart(const engine::Ref<VegetableScript>& vegetable) {
  m_CurrentVegetable = vegetable;
  StartSlicing();
}

void SlicingVegetablesController::AddPart() {
  ++m_CountPart;
  // With 12 pieces in the scene the twelfth landing starts the next turn. The test is for
  // equality, so each counted piece has to land once per turn.
  if (m_CountPart == SlicingPart::Counter()) Activate();
}

int SlicingVegetablesController::PileOf(Vegetables type) const {
  switch (type) {
    case Vegetables::OrangePepper:
      return kOrangePile;
    case Vegetables::RedPepper:
      return kRedPile;
    case Vegetables::YellowPepper:
      return kYellowPile;
    case Vegetables::Tomatoes:
      break;
  }
  // Tomatoes go to the first pile until it stands at least 0.1 above the second. With both at y =
  // -2 the difference is 0 and the first is chosen; once that one is raised to -1.5 the difference
  // is 0.5 and the second is chosen.
  const float first = Rolls::At(m_SlicingVegetable, kFirstTomatoPile)->transform().position().y;
  const float second = Rolls::At(m_SlicingVegetable, kSecondTomatoPile)->transform().position().y;
  return first - second < kSamePileHeight ? kFirstTomatoPile : kSecondTomatoPile;
}

void SlicingVegetablesController::ShowSlicingVegetable() {
  const engine::Ref<engine::SpriteRenderer>& pile =
      Rolls::At(m_SlicingVegetable, PileOf(m_CurrentVegetable->GetTypeVegetable()));
  const engine::Vector3 at = pile->transform().position();
  const float piles = static_cast<float>(m_SlicingVegetable.size());
  // The pile rises by one share of the way to the top for each turn played, so later piles lie
  // higher. With a pile at y = -2, the top at 0.5, five piles and turn 3, y is -2 + 2.5 / 5 * 3 =
  // -0.5.
  const float y = at.y + (m_TopPosition->position().y - at.y) / piles * static_cast<float>(m_CountVegetables);
  const engine::Vector3 to{at.x, y, y / 100};
  constexpr engine::Color kShown{1, 1, 1, 1};
  // The first pile is visible at once and slides up to its place; later ones are put in place at
  // once and fade in.
  if (m_CountVegetables == 1) {
    engine::tw::move(pile->transform().ref_as<engine::Transform>(), to, time).link(ref_as<SlicingVegetablesController>());
    pile->color = kShown;
  } else {
    engine::tw::color(pile, kShown, time).link(ref_as<SlicingVegetablesController>());
    pile->transform().set_position(to);
  }
}

engine::Vector2 SlicingVegetablesController::GetPlatePosition() const { return XY(m_PlateTargetPosition); }
engine::Vector2 SlicingVegetablesController::GetBoardPosition() const { return XY(m_BoardPostition); }
engine::Vector2 SlicingVegetablesController::GetKnifePosition() const { return XY(m_KnifePostition); }

}  // namespace Cooking
