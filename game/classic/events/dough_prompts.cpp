/*
 * Speaks the add-more prompt while the mascot talks, once for each flag. The two events pass
 * different flags from the shared state to SayAddMore, so flour and sugar are prompted
 * independently until awake sets the flags again.
 */
#include "engine/animator/animator.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/scene_object.hpp"
#include "game/classic/events/event_sound_controller.hpp"
#include "game/classic/kit/later.hpp"
#include "game/classic/kit/voice.hpp"
#include "game/shell/audio/audio_controller.hpp"

namespace {

constexpr const char* kMascotTag = "vimmsa";
constexpr const char* kPrompt = "qz-5";

void SetMascotTrigger(const char* trigger) {
  auto* mascot = engine::Engine::current().find_with_tag(kMascotTag);
  if (auto* animator = mascot ? mascot->get_component<engine::Animator>() : nullptr) animator->set_trigger(trigger);
}

}  // namespace

void EventSoundController::SayAddMore(bool& still_to_say) {
  if (!still_to_say) return;
  // The parameter is a reference, so this spends the shared flag itself.
  still_to_say = false;
  SetMascotTrigger("idle_talk");
  KWO::AudioController::PlaySound(kPrompt, KWO::StreamGroup::FX);
  // Unscaled time keeps the return to idle matched to the clip's length when game time is slowed.
  classic::LaterUnscaled(*this, classic::ClipLength(kPrompt), [] { SetMascotTrigger("idle"); });
}

void EventSoundController::andFurtherwhitepowder() { SayAddMore(Statics().IsAddFurther); }
void EventSoundController::andFurtherShugar() { SayAddMore(Statics().IsAddFurtherShugar); }
