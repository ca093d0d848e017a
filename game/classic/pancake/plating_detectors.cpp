/*
 * Turns visibility and contact events into the loss flags that blinsl polls each frame. Nothing
 * here sets a flag back to true; blinsl::start does. Touching the plate only retags a pancake, and
 * a retagged one can still lose the game.
 */
#include "game/classic/pancake/plating_detectors.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/physics2d/collider_2d.hpp"
#include "game/classic/kit/voice.hpp"

PlatingStatics& PlatingStatics::Get() { return engine::Engine::current().module_state<PlatingStatics>(); }

void dropblin::on_became_invisible() {
  classic::KeepScreenAwake();
  active() = false;
}

void dropscript::on_trigger_enter_2d(const engine::Ref<engine::Collider2D>& other) {
  classic::KeepScreenAwake();
  if (!other || !other->object().compare_tag("blin")) return;
  // Looks the pancake up by tag instead of using the collider; blinsl spawns the next one only
  // after the last has lost this tag.
  if (auto* pancake = engine::Engine::current().find_with_tag("blin")) pancake->set_tag("blinintarelka");
}

void StolBlinCollider::on_collision_enter_2d(const engine::Collision2D&) { active() = false; }

void StolBlinCollider::on_trigger_enter_2d(const engine::Ref<engine::Collider2D>&) { active() = false; }
