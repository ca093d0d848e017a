/*
 * Reads the primary button and casts a ray from the main camera through the pointer. The object
 * lookup builds on the ray cast, and the camera is looked up again on each call, so none of it
 * holds state.
 */
#include "game/classic/kit/pointer.hpp"

#include "engine/core/scene_object.hpp"
#include "engine/input/input_system.hpp"
#include "engine/physics3d/collider_3d.hpp"
#include "engine/render/camera.hpp"

namespace classic {

bool PointerWentDown() { return engine::input().button_down(engine::PointerButton::Primary); }
bool PointerHeld() { return engine::input().button_held(engine::PointerButton::Primary); }
bool PointerWentUp() { return engine::input().button_up(engine::PointerButton::Primary); }

std::optional<engine::RaycastHit3D> PointerHit3D() {
  auto* camera = engine::Camera::main_camera();
  if (!camera) return std::nullopt;
  const auto pointer = engine::input().pointer_position();
  return engine::physics_world_3d().raycast(camera->screen_point_to_ray({pointer.x, pointer.y, 0}));
}

engine::SceneObject* PointerHitObject() {
  const auto hit = PointerHit3D();
  // A hit can come without a collider, so both are checked before the object is taken.
  return hit && hit->collider ? &hit->collider->object() : nullptr;
}

engine::Vector3 PointerWorld(float depth) {
  auto* camera = engine::Camera::main_camera();
  const auto pointer = engine::input().pointer_position();
  // Without a main camera the result is a default Vector3.
  return camera ? camera->screen_to_world({pointer.x, pointer.y, depth}) : engine::Vector3{};
}

}  // namespace classic
