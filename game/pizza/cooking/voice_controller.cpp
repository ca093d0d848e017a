#include "game/pizza/cooking/voice_controller.hpp"

#include <array>

#include "game/shell/audio/stream_group.hpp"
#include "service/content/audio/audio_controller_base.hpp"
#include "service/content/audio/audio_handler.hpp"

void VoiceController::PlayVoice(const std::string& clip, bool releaseLast) {
  if (releaseLast && PlayingSound.IsPlaying()) PlayingSound.Stop();
  _clipsQueue.push_back(clip);
  PlayQueueVoice();
}

// The completion is set before the start, so a refused start (during a scene
// change) runs none and the queue waits, while a key without a clip gives the
// empty handle whose completion runs next frame.
void VoiceController::PlayQueueVoice() {
  if (PlayingSound.IsPlaying() || _clipsQueue.empty()) return;
  const std::array<std::string, 1> key{std::move(_clipsQueue.front())};
  _clipsQueue.pop_front();
  if (key[0].empty()) return;
  PlayingSound = KWO::Audio::AudioControllerBase::Play(key)
                     .Group(static_cast<int>(KWO::StreamGroup::VOICE))
                     .Volume(1)
                     .AllowDuplicate(false)
                     .Loop(false)
                     .OnComplete([self = weak_from_this()] {
                       if (const auto controller = self.lock()) controller->PlayQueueVoice();
                     })
                     .Start();
}

void VoiceController::StopPlaying() {
  if (PlayingSound.IsPlaying()) PlayingSound.Stop();
  _clipsQueue.clear();
}
