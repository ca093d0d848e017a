/*
 * Turns an object by a fixed step per update; the Euler degrees become a quaternion in set_speed,
 * which awake repeats for a current_speed assigned directly beforehand.
 */
#include "service/core/scenes/endless_rotation.hpp"

#include "engine/core/transform.hpp"

namespace KWO {

void EndlessRotation::set_speed(engine::Vector3 degrees_per_frame) {
  current_speed = degrees_per_frame;
  rotate_per_frame = engine::Quaternion::euler(current_speed);
}

void EndlessRotation::awake() { set_speed(current_speed); }

void EndlessRotation::update() { transform().set_local_rotation(transform().local_rotation() * rotate_per_frame); }

}  // namespace KWO
