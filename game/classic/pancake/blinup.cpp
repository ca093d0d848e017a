/*
 * Sweeps the slider while the shared stop flag is off and sorts its position into weak, right or
 * strong. plita switches stop and reads the result; while stopped, the flags keep their last
 * values, so a flip judges the position at which the slider froze.
 */
#include "game/classic/pancake/blinup.hpp"

#include <algorithm>

#include "engine/core/engine.hpp"
#include "engine/core/scene_object.hpp"
#include "game/classic/kit/voice.hpp"

blinup::State& blinup::Statics() { return engine::Engine::current().module_state<State>(); }

void blinup::start() {
  down = true;
  if (auto* slider_object = engine::Engine::current().find("Slider")) slider_object->set_active(false);
  // The state outlives the scene and may still say running.
  Statics().stop = true;
  playsound = true;
  classic::KeepScreenAwake();
}

void blinup::update() {
  if (Statics().stop) {
    if (auds) auds->pause();
    return;
  }
  // While effects are muted playsound stays set, so the sound can still start later.
  if (playsound && !classic::FxMuted()) {
    if (auds) auds->play();
    playsound = false;
  }
  if (!slider) return;
  Sweep();
  SetFlags(slider->value());
}

void blinup::Sweep() {
  const float low = slider->min_value();
  const float high = slider->max_value();
  float value = slider->value();
  if (value <= low) {
    down = true;
    up = false;
  }
  if (value >= high) {
    down = false;
    up = true;
  } else if (down) {
    // Here down means rising. On a 0 to 100 slider, 99 is clamped to 100; the next call turns
    // round and gives 98.
    value = std::min(value + kStep, high);
  }
  if (up) value = std::max(value - kStep, low);
  slider->set_value(value);
}

void blinup::SetFlags(float value) {
  auto& s = Statics();
  // Both limits are inclusive: 15 is weak, 85 is strong, and 16 to 84 is right.
  s.nedobros = value <= kWeakUpTo;
  s.perebros = value >= kStrongFrom;
  s.norm = !s.nedobros && !s.perebros;
}
