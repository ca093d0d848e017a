/*
 * Plays spoken lines by name in the effects group, the voice group or a scene's own audio source.
 * The helpers differ in whether they test the mute state and whether they release the voice group
 * first.
 */
#include "game/classic/kit/voice.hpp"

#include "engine/app/screen.hpp"
#include "engine/core/engine.hpp"
#include "game/shell/audio/audio_controller.hpp"
#include "game/shell/audio/audio_handler_extensions.hpp"
#include "service/core/localization/localization_manager.hpp"

namespace classic {

bool FxMuted() { return KWO::AudioHandlerExtensions::Container(KWO::StreamGroup::FX).IsMuted(); }

float ClipLength(std::string_view name) {
  const auto clip = KWO::LocalizationManager::GetSound(name);
  return clip ? static_cast<float>(clip->length()) : 0.0F;
}

bool SayInFx(std::string_view name) {
  // The false result lets a caller skip the wait for a line that was not played.
  if (FxMuted()) return false;
  KWO::AudioController::PlaySound(name, KWO::StreamGroup::FX);
  return true;
}

void SayInVoice(std::string_view name) {
  KWO::AudioController::Release(KWO::StreamGroup::VOICE);
  KWO::AudioController::PlaySound(name, KWO::StreamGroup::VOICE);
}

void SayInFxAfterVoice(std::string_view name) {
  // Frees the voice group although the line plays in effects, so an earlier voice line does not
  // talk over it. Mute is not tested here, unlike in SayInFx.
  KWO::AudioController::Release(KWO::StreamGroup::VOICE);
  KWO::AudioController::PlaySound(name, KWO::StreamGroup::FX);
}

void PlayLineOn(const engine::Ref<engine::AudioSource>& source, std::string_view name) {
  if (!source) return;
  source->set_clip(KWO::LocalizationManager::GetSound(name));
  source->play();
}

void KeepScreenAwake() { engine::Engine::current().facts().screen().set_sleep_timeout(engine::kSleepTimeoutNever); }

}  // namespace classic
