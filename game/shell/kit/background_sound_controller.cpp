/*
 * Picks a random number from the list, plays the clip named after it and schedules itself again.
 * One call therefore keeps the rotation going, and a second call would start another beside it.
 */
#include "game/shell/kit/background_sound_controller.hpp"

#include <string>

#include "engine/log/log.hpp"
#include "game/shell/audio/audio_controller.hpp"
#include "service/core/localization/localization_manager.hpp"
#include "tween/tw.hpp"

namespace KWO {

BackgroundSoundController::State& BackgroundSoundController::Statics() {
  return engine::Engine::current().module_state<State>();
}

void BackgroundSoundController::BackgroundMusic() {
  State& state = Statics();
  state.NumberMusic = engine::Engine::current().random().range(0, static_cast<int>(ActiveMusic.size()));
  engine::log_info(std::to_string(ActiveMusic.size()));
  // Index 6 holds 8, so it gives "Loop 8 song".
  const std::string name = "Loop " + std::to_string(ActiveMusic.at(static_cast<std::size_t>(state.NumberMusic))) + " song";
  const auto clip = LocalizationManager::GetSound(name);
  // A missing clip counts as length 0.
  state.LenghtMusic = clip ? static_cast<float>(clip->length()) : 0.0F;
  AudioController::PlaySound(engine::AudioClipRef(clip), StreamGroup::FX);
  AudioController::SetStreamsVolume(StreamGroup::MUSIC, kMusicVolume);
  engine::tw::delayed_call(kRotationSeconds, [] { BackgroundMusic(); }, true);
}

}  // namespace KWO
