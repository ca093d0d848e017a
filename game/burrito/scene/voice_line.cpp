/*
 * Gives the burrito scenes their speech and timing: a key picks the speaker, the speaker's mouth
 * loops while the sound plays, and the returned clip length lets callers chain the next step with
 * After.
 */
#include "game/burrito/scene/voice_line.hpp"

#include <utility>

#include "game/shell/audio/audio_controller.hpp"
#include "service/core/localization/localization_manager.hpp"

namespace Cooking {

namespace {

constexpr int kIdleTrack = 0;
constexpr int kMouthTrack = 1;

}  // namespace

Skeleton Speaker(std::string_view phrase, const Skeleton& mascot, const Skeleton& father) {
  if (phrase.find("qz") != std::string_view::npos) return mascot;
  if (phrase.find("jy") != std::string_view::npos) return father;
  return nullptr;
}

float SayAndAnimate(engine::Component& owner, engine::tw::Tween& tweenSound, std::string_view phrase,
                    const Skeleton& mascot, const Skeleton& father) {
  if (const Skeleton speaker = Speaker(phrase, mascot, father)) {
    speaker->initialize();
    speaker->state()->set_animation(kMouthTrack, "Mouth", true);
    const auto line = KWO::AudioController::PlaySound(phrase, KWO::StreamGroup::FX, 1, false);
    tweenSound = After(owner, line.TimeLeft(), [speaker] {
      // Checked again because the skeleton may be gone by then; clearing track 1 leaves the idle
      // loop on track 0 running.
      if (speaker && speaker->state()) speaker->state()->set_empty_animation(kMouthTrack, 0);
    });
  }
  // Reached without a speaker too, so a chain of lines keeps its timing even when nothing was
  // played.
  const KWO::LocalizationManager::Clip clip = KWO::LocalizationManager::GetSound(phrase);
  return clip ? static_cast<float>(clip->length()) : 0.0F;
}

engine::tw::Tween After(engine::Component& owner, float delay, engine::tw::Callback callback) {
  return engine::tw::delayed_call(delay, std::move(callback), true).link(owner.ref_as<engine::Component>());
}

void StartIdle(const Skeleton& character) {
  if (!character) return;
  character->initialize();
  character->state()->set_animation(kIdleTrack, "Idle2", true);
}

}  // namespace Cooking
