/*
 * Starts voice lines and turns a playing line into a wait, either for its real end or for the time
 * it has left.
 */
#include "game/pizza/scenes/voice_waits.hpp"

#include "service/content/audio/audio_controller_base.hpp"

namespace VoiceWaits {

KWO::Audio::PlayingSound Say(std::string_view key, float volume) {
  return KWO::Audio::AudioControllerBase::PlayVoice(key, volume, false);
}

engine::Yield UntilEnded(const KWO::Audio::PlayingSound& line) { return line.Wait(); }

engine::Yield ForTimeLeft(const KWO::Audio::PlayingSound& line) {
  return engine::wait_seconds(static_cast<float>(line));
}

}  // namespace VoiceWaits
