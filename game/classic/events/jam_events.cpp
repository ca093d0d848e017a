/*
 * Carries the older jam stove through sugar, water and fire, and the canning scene through its
 * jars, as their clips reach their events. Progress lives in the static state of JamStove and
 * JamInBank, where counters tell a first pour from a later one. The scene instances are needed
 * just for the objects to animate or show, so the stove's steps and lines go on without an
 * instance.
 */
#include "engine/audio/audio_source.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/log/log.hpp"
#include "game/classic/events/event_sound_controller.hpp"
#include "game/classic/jam_legacy/jam_in_bank.hpp"
#include "game/classic/jam_legacy/jam_stove.hpp"
#include "game/classic/jam_legacy/older_voice.hpp"
#include "game/shell/audio/audio_controller.hpp"

namespace {

JamStove* Stove() { return JamStove::Statics().Instance.get(); }
JamInBank* Canning() { return JamInBank::Statics().Instance.get(); }

void PlayOn(const engine::Ref<engine::SceneObject>& object, const char* state) {
  // An empty reference or an object without an animator is passed over, so callers need not check
  // either.
  if (!object) return;
  if (auto* animator = object->get_component<engine::Animator>()) animator->play(state);
}

}  // namespace

void EventSoundController::SugarInBowl() {
  auto& stove = JamStove::Statics();
  // The test sees the count before the increment: the first event finds 0 and replays the spoon,
  // the second finds 1 and moves on to the water.
  if (stove.countSugar++ == 0) {
    if (auto* instance = Stove(); instance && instance->SugarSpoon) {
      instance->SugarSpoon->play("idle");
      // Playing from time 0 after idle makes the pour start from its beginning, though the same
      // clip has just run.
      instance->SugarSpoon->play("sugarinBowl", -1, 0);
    }
    older_jam::Say("qz-149");
  } else {
    older_jam::Say("qz-150");
    stove.Action = JamStove::Actions::WaterInBowl;
  }
}

void EventSoundController::WaterGlass() {
  if (auto* stove = Stove()) PlayOn(stove->Glass, "watersize");
}

void EventSoundController::WaterInJag() {
  JamStove::Statics().Action = JamStove::Actions::Water;
  older_jam::Say("qz-151");
}

void EventSoundController::WaterInBowl() {
  auto& stove = JamStove::Statics();
  // Same counting as for the sugar: the first pour finds 0 and asks for another, the next finds 1
  // and lights the fire.
  if (stove.countWater++ == 0) {
    engine::log_info("И ещё");
    older_jam::Say("qz-149");
    stove.Action = JamStove::Actions::WaterInBowl;
    return;
  }
  engine::log_info("Bсё готово к варке! Ставим кастрюлю на огонь");
  stove.Action = JamStove::Actions::Fire;
  if (auto* instance = Stove(); instance && instance->Fire) instance->Fire->set_active(true);
  if (auto* source = object().get_component<engine::AudioSource>()) {
    KWO::AudioController::PlaySound("stove", *source, KWO::StreamGroup::FX);
  }
  older_jam::SayThen(*this, "qz-153", [] { older_jam::Say("qz-154"); });
}

void EventSoundController::WaterBowlSize() {
  // Runs between the first counted pour and the second, when countWater is exactly 1.
  if (JamStove::Statics().countWater != 1) return;
  if (auto* stove = Stove()) PlayOn(stove->WaterSizeBowl, "waterBowlSize");
}

void EventSoundController::JamInBankSize() {
  auto* canning = Canning();
  // CountBank is used as an index below, so values outside the list of jars are turned away here.
  if (!canning || canning->CountBank < 0 || canning->CountBank >= static_cast<int>(canning->Bank.size())) return;
  PlayOn(canning->Bank[static_cast<std::size_t>(canning->CountBank)], "jamSize");
}

void EventSoundController::JamInBankSizeEnd() {
  auto* canning = Canning();
  if (!canning) return;
  canning->ShiftSpoon(false);
  canning->ActiveTap = true;
  KWO::AudioController::Release(KWO::StreamGroup::VOICE);
  // While closed jars are fewer than kJars one line asks for more; after that two closing lines
  // follow each other.
  if (canning->countClosedBank < JamInBank::kJars) {
    older_jam::Say("qz-157");
  } else {
    older_jam::SayThen(*this, "qz-158", [] { older_jam::Say("qz-159"); });
  }
}
