/*
 * Destroys the object of any collider that touches this one, handling triggers and solid contacts
 * alike.
 */
#include "game/classic/jam_legacy/drop_fruit_destroy.hpp"

#include "game/classic/jam_legacy/older_voice.hpp"

void DropFruitDestroy::on_trigger_enter_2d(const engine::Ref<engine::Collider2D>& other) {
  older_jam::DestroyObjectOf(other);
}

void DropFruitDestroy::on_collision_enter_2d(const engine::Collision2D& collision) {
  older_jam::DestroyObjectOf(collision.other_collider);
}
