/*
 * Takes a snapshot of a camera and tests world bounds against its view box in camera space. Later
 * changes to the camera don't reach an existing view, so it has to be made anew.
 */
#include "engine/render/camera_view.hpp"

#include "engine/core/transform.hpp"
#include "engine/render/camera.hpp"

namespace engine::render {

CameraView::CameraView(const Camera& camera)
    : position_(camera.transform().position()),
      inverse_rotation_(camera.transform().rotation().inverse()),
      culling_mask_(camera.culling_mask) {
  const Quaternion& q = inverse_rotation_;
  // Compares exactly, so a nearly unrotated camera takes the general path.
  unrotated_ = q.x == 0.0f && q.y == 0.0f && q.z == 0.0f && q.w == 1.0f;
  const float half_height = camera.orthographic_size;
  const float half_width = half_height * camera.aspect();
  view_box_ = Bounds::from_min_max({-half_width, -half_height, camera.near_clip_plane},
                                   {half_width, half_height, camera.far_clip_plane});
}

bool CameraView::sees(const Bounds& world_bounds) const {
  const Vector3 min = world_bounds.min();
  const Vector3 max = world_bounds.max();
  // Unrotated (every 2D scene): the box only shifts. The general path gives
  // the same numbers, as turning by the identity is exact.
  if (unrotated_) return view_box_.intersects(Bounds::from_min_max(min - position_, max - position_));
  Vector3 local_min = to_camera_space(min);
  Vector3 local_max = local_min;
  for (int corner = 1; corner < 8; ++corner) {
    // The bits of corner pick the axes: 5 is binary 101, so max x, min y, max z. Corner 0 seeded
    // the result above.
    const Vector3 local = to_camera_space({corner & 1 ? max.x : min.x, corner & 2 ? max.y : min.y,
                                           corner & 4 ? max.z : min.z});
    local_min = Vector3::min(local_min, local);
    local_max = Vector3::max(local_max, local);
  }
  // The box around the turned corners can be larger than the bounds themselves, so something just
  // outside may count as seen.
  return view_box_.intersects(Bounds::from_min_max(local_min, local_max));
}

}  // namespace engine::render
