#pragma once

#include <cstdint>

#include "engine/math/bounds.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/math/vector3.hpp"

namespace engine {
class Camera;
}

namespace engine::render {

// A camera's pose, view box and culling mask taken once, for tests against
// many renderers in one pass: the same results as asking the camera, without
// walking its transform chain or the screen size per question.
class CameraView {
 public:
  explicit CameraView(const Camera& camera);

  // Camera space: x right, y up, z along the view.
  Vector3 to_camera_space(Vector3 world) const { return inverse_rotation_ * (world - position_); }
  float distance(Vector3 world) const { return to_camera_space(world).z; }
  // The bounds touch the view box (x/y rectangle and near..far).
  bool sees(const Bounds& world_bounds) const;
  bool culls_layer(int layer) const { return (culling_mask_ & (1u << (layer & 31))) == 0; }

 private:
  Vector3 position_;
  Quaternion inverse_rotation_;
  Bounds view_box_;
  std::uint32_t culling_mask_;
  bool unrotated_ = false;
};

}  // namespace engine::render
