#include "game/classic/jam_legacy/drop_fruit_destroy.hpp"

#include "engine/core/engine.hpp"
#include "engine/physics2d/collider_2d.hpp"

namespace {

void DestroyObjectOf(const engine::Ref<engine::Collider2D>& collider) {
  if (collider) engine::Engine::current().destroy(collider->object());
}

}  // namespace

void DropFruitDestroy::on_trigger_enter_2d(const engine::Ref<engine::Collider2D>& other) { DestroyObjectOf(other); }

void DropFruitDestroy::on_collision_enter_2d(const engine::Collision2D& collision) {
  DestroyObjectOf(collision.other_collider);
}
