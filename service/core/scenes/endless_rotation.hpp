#pragma once

#include "engine/core/script.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/math/vector3.hpp"

namespace KWO {

// Turns its object every frame by `rotate_per_frame` (the authored Euler
// degrees per frame), so how fast it turns follows the frame rate.
class EndlessRotation : public engine::Script {
 public:
  engine::Vector3 speed() const { return current_speed; }
  void set_speed(engine::Vector3 degrees_per_frame);

  void awake() override;
  void update() override;

  engine::Vector3 current_speed{0, 0, 1};
  engine::Quaternion rotate_per_frame = engine::Quaternion::euler(current_speed);
};

}  // namespace KWO
