/*
 * Builds the four vertices that draw one slot's region attachment. The corners are scaled and
 * rotated about the attachment's own origin, shifted by its offset, then carried through the bone
 * and the caller's matrix. The bone's world values are read as they stand, so
 * update_world_transform must run after any pose change.
 */
#include "skeleton/region_geometry.hpp"

#include <cmath>

#include "engine/math/mathf.hpp"
#include "engine/render/texture.hpp"

namespace engine::skeleton {

std::array<render::Vertex, 4> region_quad(const Skeleton& skeleton, const Slot& slot, const Matrix4x4& to_world) {
  // The attachment and its sprite are dereferenced unchecked, so callers pass only slots that have
  // both.
  const RegionAttachment& region = *slot.attachment;
  const Sprite& sprite = *region.sprite;
  const Bone& bone = skeleton.bones()[static_cast<std::size_t>(slot.data->bone)];
  // Half the width in skeleton units: 200 pixels at 100 pixels per unit with scale 1 gives 1.
  const float half_w = sprite.rect().width / sprite.pixels_per_unit() / 2 * region.scale_x;
  const float half_h = sprite.rect().height / sprite.pixels_per_unit() / 2 * region.scale_y;
  const float radians = region.rotation * mathf::kDeg2Rad;
  const float cos_r = std::cos(radians), sin_r = std::sin(radians);
  const Vector2 uv_min = sprite.uv_min(), uv_max = sprite.uv_max();
  const std::array<Vector2, 4> corners{{{-half_w, -half_h}, {half_w, -half_h}, {half_w, half_h}, {-half_w, half_h}}};
  const std::array<Vector2, 4> uvs{{uv_min, {uv_max.x, uv_min.y}, uv_max, {uv_min.x, uv_max.y}}};
  const Color32 colour = Texture::to_color32(skeleton.color * slot.color * region.color);
  std::array<render::Vertex, 4> quad;
  for (std::size_t i = 0; i < 4; ++i) {
    const Vector2 local{region.x + corners[i].x * cos_r - corners[i].y * sin_r,
                        region.y + corners[i].x * sin_r + corners[i].y * cos_r};
    const Vector2 in_skeleton = bone.local_to_world(local);
    quad[i] = {to_world.multiply_point3x4({in_skeleton.x, in_skeleton.y, 0}), uvs[i], colour};
  }
  return quad;
}

}  // namespace engine::skeleton
