/*
 * Passes animation events on to the current EatingController, or plays a bite sound; without a
 * controller the first two do nothing.
 */
#include "game/classic/eating/cake_controller.hpp"

#include <string>

#include "engine/core/engine.hpp"
#include "engine/core/random.hpp"
#include "game/classic/eating/eating_controller.hpp"
#include "game/shell/audio/audio_controller.hpp"

void CakeController::CakeEat() {
  if (auto* controller = EatingController::Statics().Instance.get()) controller->DestroyCake();
}

void CakeController::EndEat() {
  if (auto* controller = EatingController::Statics().Instance.get()) controller->EndLevel();
}

void CakeController::EatSound() {
  // The number completes the clip name, so 2 plays "eat_02".
  const int bite = engine::Engine::current().random().range(1, 3);
  KWO::AudioController::PlaySound("eat_0" + std::to_string(bite), KWO::StreamGroup::FX);
}

void CakeController::EatJam() { KWO::AudioController::PlaySound("eat_03", KWO::StreamGroup::FX); }
