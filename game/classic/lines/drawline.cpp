/*
 * Turns pointer presses into strokes for two kinds of topping, on top of FingerLine's line
 * handling. Each update measures the distance to the target, waits for a permission flag, then
 * begins, extends or ends a stroke. Drawline gets its flag and colour from module state that
 * GetColor writes, while drawtort raises its own flag.
 */
#include "game/classic/lines/drawline.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/log/log.hpp"
#include "game/classic/kit/pointer.hpp"
#include "game/classic/lines/get_color.hpp"

namespace {
bool PressHits(const char* name) {
  auto* hit = classic::PointerHitObject();
  return hit && hit->name() == name;
}
}  // namespace

Colour32& Drawline::colorsirop() { return engine::Engine::current().module_state<State>().colorsirop; }

void Drawline::awake() { SetUpLine(50); }

void Drawline::update() {
  if (!blin2) return;
  dist = DistanceTo(*blin2);
  if (!GetColor::razreshitnalivat()) return;
  const auto colour = colorsirop().ToColor();
  SetColours(colour);
  // Going out of reach ends the stroke even while the pointer is down; coming back needs a new
  // press on the object.
  if (dist >= kReach) {
    isMousePressed = false;
  } else if (classic::PointerWentDown()) {
    if (PressHits("блин2")) BeginStroke(colour);
  } else if (classic::PointerWentUp()) {
    isMousePressed = false;
  }
  if (isMousePressed) AddPointerPoint(colour);
}

void drawtort::awake() {
  SetUpLine(100);
  SetColours({0, 1, 0, 1});
  razreshitnalivat = false;
}

void drawtort::update() {
  if (classic::PointerHeld() && PressHits("verh")) {
    engine::log_info("yes");
    razreshitnalivat = true;
  }
  if (!tort) return;
  dist = DistanceTo(*tort);
  if (!razreshitnalivat) return;
  const engine::Color white{1, 1, 1, 1};
  SetColours(white);
  if (dist >= kReach) {
    engine::log_info("1");
    isMousePressed = false;
  } else if (classic::PointerWentDown()) {
    if (PressHits("verh")) BeginStroke(white);
  } else if (classic::PointerWentUp()) {
    isMousePressed = false;
  }
  if (isMousePressed) AddPointerPoint(white);
}
