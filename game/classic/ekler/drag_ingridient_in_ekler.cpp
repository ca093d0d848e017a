/*
 * Publishes this script through the engine's module state so that the glazing script can reach it,
 * and passes the finished dish on to the eating state's `ekler` member.
 */
#include "game/classic/ekler/drag_ingridient_in_ekler.hpp"

#include "game/classic/eating/dish_hand_over.hpp"
#include "game/shell/audio/audio_controller.hpp"

engine::Ref<DragIngridientInEkler> DragIngridientInEkler::instance() {
  // Empty until `start` has stored the script, so test the result.
  return engine::Engine::current().module_state<State>().instance;
}

void DragIngridientInEkler::start() {
  object().engine().module_state<State>().instance = ref_as<DragIngridientInEkler>();
  KWO::AudioController::Release(KWO::StreamGroup::VOICE);
}

void DragIngridientInEkler::SayOpening() {
  KWO::AudioController::PlaySound("qz-63", KWO::StreamGroup::FX);
}

void DragIngridientInEkler::nextscene() {
  classic::HandOverDishNamed(kDish, &EatingController::State::ekler);
}
