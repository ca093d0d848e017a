/*
 * Leads the meat scene through its phases, mostly by voice lines whose remaining time sets the
 * delay to the next step. The opening arms the meat, StartSlicing runs the two-second cut and
 * announces the raw pieces by event, and Add counts the pieces landing in the pan until the timer
 * takes over. The pending step is kept in _tweenSound, so disabling the controller cancels it.
 * Instance and the events live in the engine's module state, shared by the pieces.
 */
#include "game/burrito/meat/cooking_meat_controller.hpp"

#include "engine/core/engine.hpp"
#include "game/burrito/meat/knife_script.hpp"
#include "game/burrito/meat/meat_script.hpp"
#include "game/burrito/meat/raw_meat_script.hpp"
#include "game/burrito/meat/timer_controller.hpp"
#include "game/burrito/scene/free_place.hpp"
#include "game/burrito/scene/voice_line.hpp"
#include "game/shell/audio/audio_controller.hpp"
#include "service/content/audio/audio_controller_base.hpp"
#include "service/core/events/callback.hpp"

namespace Cooking {

namespace {

constexpr float kLineGap = 0.2F;
constexpr float kCuttingTime = 2;
constexpr float kPiecesHintAfter = 1;
constexpr engine::Vector3 kFingerOffset{0, -1, 0};
// Indexes into the finger controller's targets, so the values must match the authored order.
enum Target { kMeat = 0, kPieces = 1 };

CookingMeatController::State& Statics() { return engine::Engine::current().module_state<CookingMeatController::State>(); }

}  // namespace

engine::Ref<CookingMeatController> CookingMeatController::Instance() { return Statics().Instance; }
KWO::SafeEvent<void(const Sprites&)>& CookingMeatController::ActivateMeatPart() { return Statics().ActivateMeatPart; }
KWO::SafeEvent<void()>& CookingMeatController::OnActivateRawMeat() { return Statics().OnActivateRawMeat; }

// Before any piece starts, so a second visit counts its own pieces only.
void CookingMeatController::awake() {
  engine::Ref<CookingMeatController>& instance = Statics().Instance;
  // The first controller to wake stays the instance; a later one does not replace it while the
  // reference holds.
  if (!instance) instance = ref_as<CookingMeatController>();
  RawMeatScript::CountAllMeat() = 0;
}

void CookingMeatController::start() {
  m_PositionIndexes.clear();
  m_CountMeatPart = 0;
  Activate();
}

void CookingMeatController::on_enable() { RawMeatScript::OnStopTutorial() += KWO::Bind(this, &CookingMeatController::HideFinger); }

void CookingMeatController::on_disable() {
  RawMeatScript::OnStopTutorial() -= KWO::Bind(this, &CookingMeatController::HideFinger);
  // Without this, a voice line or hint still waiting could start after the controller is disabled.
  _tweenSound.kill();
}

void CookingMeatController::ShowFinger(int target) {
  if (!fingerController) return;
  fingerController->HideFinger();
  fingerController->ShowFinger(target, kFingerOffset);
}

void CookingMeatController::HideFinger() {
  if (fingerController) fingerController->HideFinger();
}

void CookingMeatController::Activate() {
  const auto line = KWO::AudioController::PlaySound("br-qz-126", KWO::StreamGroup::FX);
  // A line with 3 s left puts the next one 3.2 s from now.
  _tweenSound = After(*this, line.TimeLeft() + kLineGap, [self = ref_as<CookingMeatController>()] {
    KWO::AudioController::PlaySound("br-qz-127", KWO::StreamGroup::FX).OnComplete([self] {
      // Killing _tweenSound does not cancel a sound's completion, so the controller may be gone by
      // the time this runs.
      if (!self) return;
      self->ShowFinger(kMeat);
      self->m_Meat->Activate();
    });
  });
}

void CookingMeatController::Activate1() {
  const auto line = KWO::AudioController::PlaySound("br-qz-130", KWO::StreamGroup::FX);
  _tweenSound = After(*this, line.TimeLeft() + kLineGap, [] { OnActivateRawMeat().Invoke(); });
}

void CookingMeatController::RestartParticles(bool play) {
  if (!m_MeatParticleSystem) return;
  // Stops in both cases, so play = true restarts a running effect and play = false just ends it.
  m_MeatParticleSystem->stop();
  if (play) m_MeatParticleSystem->play();
}

// The delayed calls are linked to this controller, so `this` outlives them.
void CookingMeatController::StartSlicing() {
  HideFinger();
  KWO::AudioController::PlaySound("CuttingMeat", KWO::StreamGroup::FX, 1, true);
  m_Meat->Hide();
  RestartParticles(true);
  _tweenSound = After(*this, kCuttingTime, [this] {
    KWO::Audio::AudioControllerBase::StopSound("CuttingMeat");
    m_Knife->ReturnToStartSettings();
    RestartParticles(false);
    // Each enabled CutMeatPiece answers by showing itself with one of these sprites.
    ActivateMeatPart().Invoke(m_RawMeatSprites);
    const auto line = KWO::AudioController::PlaySound("br-qz-129", KWO::StreamGroup::FX);
    // With 3 s of speech left, the hint comes after 3 + 0.2 + 1 = 4.2 s.
    _tweenSound = After(*this, line.TimeLeft() + kLineGap + kPiecesHintAfter, [this] {
      // Once the hob is on, the finger would point at a step already passed.
      if (m_TimerController && m_TimerController->_isPowerHob) return;
      ShowFinger(kPieces);
    });
  });
}

engine::Vector3 CookingMeatController::GetRandomFryingPanPosition() {
  const std::optional<int> place = TakeFreePlace(object().engine().random(),
                                                 static_cast<int>(m_FryingPanMeatPositions.size()), m_PositionIndexes,
                                                 "The frying pan");
  // With no place to take, the piece is sent to the controller's own position rather than failing.
  if (!place) return transform().position();
  return m_FryingPanMeatPositions[static_cast<std::size_t>(*place)]->position();
}

void CookingMeatController::Add() {
  ++m_CountMeatPart;
  // Compares for equality, so the full count must be known before the pieces land: with five
  // counted, four calls only add up and the fifth centralizes the timer.
  if (m_CountMeatPart == RawMeatScript::CountAllMeat()) m_TimerController->Centralize();
}

std::shared_ptr<engine::Sprite> CookingMeatController::GetRandomSprite() {
  return RandomSprite(object().engine().random(), m_RawMeatSprites);
}

void CookingMeatController::MoveKnife() { m_Knife->Action(); }

}  // namespace Cooking
