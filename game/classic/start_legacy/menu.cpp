/*
 * Sets up the older menu and keeps it lively. awake makes the corner button if the run has none,
 * and enabling or disabling this component hides or shows it. start resets engine-wide settings
 * and counters, then picks the greeting by EatingController's IsEating and launches the
 * coroutines, Dialogue for the first greeting and PulseItems for the menu items.
 */
#include "game/classic/start_legacy/menu.hpp"

#include "engine/audio/audio_system.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/random.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/data/instantiate.hpp"
#include "game/classic/eating/eating_controller.hpp"
#include "game/classic/kit/later.hpp"
#include "game/classic/kit/voice.hpp"
#include "game/classic/pancake/countblin.hpp"
#include "game/shell/audio/audio_controller.hpp"
#include "tween/tw.hpp"

namespace {

// A missing clip counts as 0 s, so the dialogue goes on instead of failing.
float Length(const char* line) {
  const auto clip = KWO::AudioController::GetSound(line);
  return clip ? static_cast<float>(clip->length()) : 0.0F;
}

void Trigger(const engine::Ref<engine::Animator>& animator, const char* trigger) {
  if (animator) animator->set_trigger(trigger);
}

void Speak(const char* line) { KWO::AudioController::PlaySound(line, KWO::StreamGroup::VOICE); }

}  // namespace

Menu::State& Menu::Statics() { return engine::Engine::current().module_state<State>(); }

void Menu::awake() {
  auto& corner = Statics().go_to_main;
  // The button outlives the scene, so a later visit finds it in the module state and makes no
  // second one.
  if (corner || !go_to_main_template) return;
  if (auto* made = engine::instantiate(go_to_main_template)) {
    engine::Engine::current().dont_destroy_on_load(*made);
    corner = made->ref();
  }
}

void Menu::on_enable() { ShowCornerButton(false); }

void Menu::on_disable() { ShowCornerButton(true); }

void Menu::ShowCornerButton(bool shown) {
  if (auto& corner = Statics().go_to_main) corner->set_active(shown);
}

void Menu::start() {
  auto& engine = engine::Engine::current();
  // Time scale and listener pause belong to the engine, so values left by an earlier scene would
  // otherwise stay in force here.
  engine.time().set_time_scale(1);
  engine.audio().set_listener_paused(false);
  ListGm = {menuBlin, menuTort, menuKeks, menuZnakVoprosa};
  if (!classic::FxMuted()) {
    Trigger(vimsaAnim, "idle_talk_eyes_forward");
    if (EatingController::Statics().IsEating) {
      Speak("qz-35");
      // The callback gets its own copy of the ref, so it does not reach through this component.
      const auto mascot = vimsaAnim;
      classic::Later(*this, Length("qz-35"), [mascot] { Trigger(mascot, "idle"); });
    } else {
      Speak("qz-1");
      start_routine(engine::routine(Dialogue()));
    }
  }
  if (vimsamom) vimsamom->play("idle");
  countblin::count() = 0;
  classic::KeepScreenAwake();
  // Must be true before PulseItems starts, since its loop tests the flag first and would end at
  // once.
  IsHelp = true;
  start_routine(engine::routine(PulseItems()));
  if (auto* jar = engine.find_with_tag("bank")) engine.destroy(*jar);
}

engine::Coroutine Menu::Dialogue() {
  co_yield engine::wait_seconds(Length("qz-1"));
  Trigger(vimsaAnim, "idle");
  if (vimsamom) vimsamom->play("idle_talk_watch_forward ");
  Speak("gm-1");
  co_yield engine::wait_seconds(Length("gm-1"));
  Speak("gm-2");
  co_yield engine::wait_seconds(Length("gm-2"));
  Trigger(vimsamom, "gotoidle");
}

engine::Coroutine Menu::PulseItems() {
  while (IsHelp) {
    co_yield engine::wait_seconds(kPulseEvery);
    // ListGm has four entries, so the index must stay within 0 to 3; an empty one is skipped and
    // the next try comes after another wait.
    const auto& item = ListGm[static_cast<std::size_t>(engine::Engine::current().random().range(0, 4))];
    if (!item) continue;
    // Four yoyo loops go up, back, up and back, so the item ends at its own scale after 4 × 0.3 =
    // 1.2 s; an odd count would leave it enlarged.
    engine::tw::scale(item->transform().ref_as<engine::Transform>(), kPulseScale, kPulseTime)
        .loops(kPulseLoops, engine::tw::LoopType::Yoyo);
  }
}
