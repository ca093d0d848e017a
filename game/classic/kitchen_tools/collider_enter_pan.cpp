/*
 * On a collision with a tag that catches butter, counts the landing and then destroys the piece,
 * so one piece is not counted again on later contacts.
 */
#include "game/classic/kitchen_tools/collider_enter_pan.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/scene_object.hpp"
#include "game/classic/kitchen_tools/butter_landing.hpp"

void ColliderEnterPan::on_collision_enter_2d(const engine::Collision2D& collision) {
  if (!collision.other_object) return;
  const auto& tag = collision.other_object->tag();
  if (!classic::CatchesButter(tag)) return;
  classic::CountLanding(tag);
  engine::Engine::current().destroy(object());
}
