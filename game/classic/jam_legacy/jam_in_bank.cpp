/*
 * Runs the canning scene in two stages: the four jars are filled one tap at a time, then their
 * caps are tapped. ActiveTap locks the jars while the spoon works, and CountBank tells ShiftSpoon
 * which jar is being served. When the fourth cap is counted, update plays the closing lines and
 * opens the eating scene.
 */
#include "game/classic/jam_legacy/jam_in_bank.hpp"

#include <algorithm>

#include "engine/core/engine.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/physics2d/box_collider_2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/classic/eating/eating_controller.hpp"
#include "game/classic/jam_legacy/older_voice.hpp"
#include "game/shell/audio/audio_controller.hpp"
#include "game/shell/scenes/scene_loader.hpp"
#include "gestures/gesture_recognizer.hpp"

namespace {

struct SpoonShift {
  int water;
  int others;
};

// How far the spoon's sprites move for the jar being filled (the first jar none).
SpoonShift ShiftFor(int jar) {
  switch (jar) {
    case 1:
      return {4, 11};
    case 2:
      return {2, 9};
    case 3:
      return {6, 13};
    default:
      return {0, 0};
  }
}

}  // namespace

JamInBank::State& JamInBank::Statics() { return engine::Engine::current().module_state<State>(); }

void JamInBank::awake() { Statics().Instance = ref_as<JamInBank>(); }

void JamInBank::start() {
  Statics().Instance = ref_as<JamInBank>();
  ActiveTap = true;
  if (auto* jar = engine::Engine::current().find_with_tag("bank")) engine::Engine::current().destroy(*jar);
  older_jam::Say("qz-156");
}

void JamInBank::on_enable() {
  touch_starts_.Subscribe(*this, &JamInBank::OnTouchStarted);
}

void JamInBank::on_disable() {
  touch_starts_.Unsubscribe();
}

void JamInBank::OnTouchStarted(const engine::gestures::TouchStart& touch) {
  if (!touch.picked) return;
  auto& picked = *touch.picked;
  const auto jar = std::find(kJarNames.begin(), kJarNames.end(), picked.name());
  if (ActiveTap && jar != kJarNames.end()) {
    // The index links the tables: "банка (2)" gives 2, which plays spoonJam2 and shifts the water
    // sprite by 2 and the others by 9.
    const auto index = static_cast<std::size_t>(jar - kJarNames.begin());
    // A jar that was already tapped is ignored, so countClosedBank reaches four only after four
    // different jars.
    if (filled[index]) return;
    filled[index] = true;
    ++countClosedBank;
    CountBank = static_cast<int>(index);
    ActiveTap = false;
    if (spoonAnimator) spoonAnimator->play(kSpoonClips[index]);
    ShiftSpoon(true);
    return;
  }
  // Caps do nothing until all four jars have been tapped.
  if (countClosedBank >= kJars && picked.name() == kCap) {
    if (auto* animator = picked.get_component<engine::Animator>()) animator->play("upBank");
    older_jam::SayAlone("qz-149");
    // The caps share one name, so it is the disabled box that keeps a tapped cap from being picked
    // and counted again.
    if (auto* box = picked.get_component<engine::BoxCollider2D>()) box->set_enabled(false);
    upBank = picked.ref();
    ++countUpBank;
  }
}

// Lowering must use the same CountBank as raising, or the sorting orders will not return to their
// start. For jar 1 a water sprite at order 3 goes to 7 and back to 3.
void JamInBank::ShiftSpoon(bool raise) {
  if (!spoonAnimator) return;
  const auto shift = ShiftFor(CountBank);
  for (auto* sprite : spoonAnimator->object().get_components_in_children<engine::SpriteRenderer>(true)) {
    const int by = sprite->object().name() == kWaterSprite ? shift.water : shift.others;
    sprite->sorting_order += raise ? by : -by;
  }
}

void JamInBank::update() {
  if (countUpBank < kJars) return;
  // Reset at once, since update runs every frame and would otherwise start the closing lines
  // again.
  countUpBank = 0;
  EatingController::Statics().jam = true;
  KWO::AudioController::Release(KWO::StreamGroup::VOICE);
  older_jam::SayThen(*this, "qz-160", [this] {
    older_jam::SayThen(*this, "qz-161", [this] {
      older_jam::SayThen(*this, "qz-162", [] { KWO::SceneLoader::SwitchToScene(KWO::Scenes::Eating); });
    });
  });
}
