/*
 * Moves the eclair scene's shared step number on as animation clips reach their events, and plays
 * the line, camera move or hint that belongs to the moment. Step() is a reference into Ekler's
 * static state, so assigning to it changes what the scene's tap handling sees next. Handlers look
 * up the scene first and do nothing without it. The flour and egg handlers add conditions of their
 * own, because their events arrive more than once.
 */
#include <string>
#include <string_view>

#include "engine/core/engine.hpp"
#include "engine/core/random.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/physics2d/box_collider_2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/classic/ekler/ekler.hpp"
#include "game/classic/events/event_sound_controller.hpp"
#include "game/classic/kit/hints.hpp"
#include "game/classic/kit/scene_objects.hpp"
#include "game/classic/kit/voice.hpp"
#include "game/shell/audio/audio_controller.hpp"
#include "game/shell/tutorials/test_scaling.hpp"
#include "service/core/events/callback.hpp"

namespace {

constexpr int kFlourAgain = 18;
constexpr int kEggSpriteRise = 10;

int& Step() { return Ekler::Statics().action; }

// "qz-5" half of the time, else "qz-87" or "qz-88".
std::string MiddleLine() {
  auto& random = engine::Engine::current().random();
  // Ranges leave out their upper bound: range(0, 2) gives 0 or 1, and range(87, 89) gives 87 or
  // 88.
  if (random.range(0, 2) != 1) return "qz-5";
  return "qz-" + std::to_string(random.range(87, 89));
}

// The raw eclair of that name takes its piped shape.
void PipeEclair(std::string_view eclair, std::string_view state) {
  classic::PlayOn(engine::Engine::current().find(eclair), state);
}

// Adds 10 to the order the sprite has now, so calling it twice raises the sprite by 20. A missing
// child or sprite is skipped.
void RaiseSorting(engine::Transform& egg, std::string_view child) {
  auto* found = egg.find(child);
  auto* sprite = found ? found->object().get_component<engine::SpriteRenderer>() : nullptr;
  if (sprite) sprite->sorting_order += kEggSpriteRise;
}

}  // namespace

void EventSoundController::WaterEnd() {
  if (Ekler::Instance()) Step() = 2;
}

void EventSoundController::Glass() {
  if (Ekler::Instance()) Step() = 4;
}

void EventSoundController::PanStart() {
  if (Ekler::Instance()) Step() = 5;
}

void EventSoundController::GlassEnd() {
  if (!Ekler::Instance()) return;
  Step() = 7;
  classic::SayInFxAfterVoice("qz-80");
}

void EventSoundController::SlicerEnd() {
  auto scene = Ekler::Instance();
  if (!scene) return;
  scene->CamSize(0, 1.67F, -1.46F, 1, false, 0.19F);
  Step() = 9;
  classic::SayInFxAfterVoice("qz-68");
}

void EventSoundController::SaltEnd() {
  if (!Ekler::Instance()) return;
  Step() = 11;
  classic::SayInFxAfterVoice("qz-81");
}

void EventSoundController::Flour() {
  // Counts on from the current step instead of setting a fixed one, so the result depends on where
  // the scene stands when the clip fires.
  if (Ekler::Instance()) ++Step();
}

// The first end of a pour on this receiver pours again; an end that finds the
// dough at its whisking step opens the whisking.
void EventSoundController::FlourEnd() {
  auto scene = Ekler::Instance();
  if (!scene) return;
  // The flag belongs to this receiver and is true from awake on. The first end therefore sets the
  // step to 18, whatever it was; later ends leave the step alone and are judged by the check
  // below.
  if (IsEndFlour) {
    IsEndFlour = false;
    Step() = kFlourAgain;
  }
  if (Step() != Ekler::kDoughWhiskStep) return;
  classic::SayInVoice("qz-84");
  if (!scene->SpoonObject) return;
  // Collider and scaling are looked up separately, so a spoon that lacks one still gets the other.
  if (auto* collider = scene->SpoonObject->get_component<engine::BoxCollider2D>()) collider->set_enabled(true);
  if (auto* scaling = scene->SpoonObject->get_component<KWO::TestScaling>()) scaling->isScaling = true;
}

void EventSoundController::Egs() {
  auto scene = Ekler::Instance();
  if (!scene) return;
  scene->EgsAction();
  for (const char* child : {"egs1", "egs2"}) RaiseSorting(transform(), child);
}

void EventSoundController::EndEgs() {
  auto scene = Ekler::Instance();
  if (!scene) return;
  auto& statics = Statics();
  // Eggs that end before the whisking step get a passing remark and change no state.
  if (Step() < Ekler::kEggWhiskStep) {
    classic::SayInVoice(MiddleLine());
    return;
  }
  // The closing line needs the right step, the full egg count and an unspent IsEgsAll, so several
  // eggs ending at that point bring it on once.
  if (Step() != Ekler::kEggWhiskStep || statics.countegs != Ekler::kEggs || statics.IsEgsAll) return;
  statics.IsEgsAll = true;
  KWO::AudioController::Release(KWO::StreamGroup::VOICE);
  KWO::AudioController::PlaySound("qz-84", KWO::StreamGroup::VOICE)
      .OnComplete(KWO::Action([scene] {
        // The hint waits for the line to end, so the scene is tested again at that moment.
        if (scene) classic::HintOn(scene->SpoonObject.get(), true);
      }));
}

void EventSoundController::EndMixProtein() {
  if (Ekler::Instance()) Step() = 31;
}

void EventSoundController::DoughEkler1() {
  if (!Ekler::Instance()) return;
  PipeEclair("DoughEler", "DoughEkler");
  classic::SayInFxAfterVoice("qz-90");
}

void EventSoundController::DoughEkler2() {
  if (!Ekler::Instance()) return;
  PipeEclair("DoughEler (1)", "DoughEkler1");
  KWO::AudioController::PlaySound(MiddleLine(), KWO::StreamGroup::FX);
}

void EventSoundController::DoughEkler3() {
  if (!Ekler::Instance()) return;
  PipeEclair("DoughEler (2)", "DoughEkler2");
  KWO::AudioController::PlaySound(MiddleLine(), KWO::StreamGroup::FX);
}

void EventSoundController::EndSuringe() {
  if (Ekler::Instance()) Step() = 35;
}

void EventSoundController::OvenTrayEnd() {
  if (Ekler::Instance()) Step() = 38;
}

void EventSoundController::CloseDoor() {
  if (Ekler::Instance()) Step() = 45;
}

void EventSoundController::Pena() {
  if (!Ekler::Instance()) return;
  Step() = 48;
  classic::SayInFxAfterVoice("qz-94");
}

void EventSoundController::Pena1() {
  if (Ekler::Instance()) Step() = 50;
}

void EventSoundController::Pena2() {
  if (Ekler::Instance()) Step() = 52;
}
