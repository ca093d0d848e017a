/*
 * Waits for a press on a known topping bottle, then hands its colour to Drawline and raises the
 * flag that Drawline::update checks. start() lowers that flag itself, as it is kept in the
 * engine's module state and not in this object.
 */
#include "game/classic/lines/get_color.hpp"

#include <string>

#include "engine/core/engine.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/log/log.hpp"
#include "game/classic/kit/pointer.hpp"
#include "game/classic/kit/voice.hpp"
#include "game/classic/lines/drawline.hpp"
#include "game/classic/lines/topping_colours.hpp"

bool& GetColor::razreshitnalivat() { return engine::Engine::current().module_state<State>().razreshitnalivat; }

void GetColor::start() {
  razreshitnalivat() = false;
  selectcolor = true;
  classic::KeepScreenAwake();
}

void GetColor::update() {
  if (!selectcolor || !classic::PointerWentDown()) return;
  auto* hit = classic::PointerHitObject();
  const auto* bottle = hit ? FindToppingBottle(hit->name()) : nullptr;
  // A press that misses the bottles leaves selectcolor true, so the choice stays open.
  if (!bottle) return;
  razreshitnalivat() = true;
  Drawline::colorsirop() = bottle->colour;
  const auto& c = bottle->colour;
  engine::log_info("RGBA(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ", " +
                   std::to_string(c.a) + ")");
  selectcolor = false;
}
