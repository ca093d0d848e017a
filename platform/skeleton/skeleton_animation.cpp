/*
 * Draws a posed skeleton in the world and moves objects along with its bones. The content check,
 * the bounds and the batch all walk the same quads through for_each_quad. Both components join the
 * skeleton system in awake and leave it in on_destroy.
 */
#include "skeleton/skeleton_animation.hpp"

#include <optional>

#include <fmt/format.h>

#include "engine/core/engine.hpp"
#include "engine/core/transform.hpp"
#include "engine/log/log.hpp"
#include "skeleton/skeleton_system.hpp"

namespace engine::skeleton {

bool SkeletonAnimation::has_content() const {
  bool any = false;
  for_each_quad(Matrix4x4::identity(), [&](const Slot&, const auto&) { any = true; });
  return any;
}

Bounds SkeletonAnimation::bounds() const {
  std::optional<Bounds> box;  // no list of points: bounds are asked for every frame
  for_each_quad(transform().local_to_world_matrix(), [&](const Slot&, const auto& quad) {
    for (const auto& vertex : quad) {
      if (box) {
        box->encapsulate(vertex.position);
      } else {
        // The first vertex starts the box; starting from a default box could pull the world origin
        // into the bounds.
        box = Bounds{vertex.position, {}};
      }
    }
  });
  // With no quads the bounds shrink to a point at the object's position.
  return box.value_or(Bounds{transform().position(), {}});
}

void SkeletonAnimation::build(render::BatchBuilder& builder) const {
  for_each_quad(transform().local_to_world_matrix(), [&](const Slot& slot, const std::array<render::Vertex, 4>& quad) {
    // Slots may use different textures, so each quad begins a submesh with its own surface.
    builder.begin_submesh(surface(slot.attachment->sprite->texture().get()));
    builder.add_quad(quad[0], quad[1], quad[2], quad[3]);
  });
}

void SkeletonAnimation::awake() {
  Renderer::awake();
  skeleton_system_of(*this).add(*this);
}

void SkeletonAnimation::on_destroy() {
  skeleton_system_of(*this).remove(*this);
  Renderer::on_destroy();
}

void BoneFollower::follow() {
  SkeletonAnimation* target = skeleton.get();
  if (!target || !target->skeleton()) return;
  // The name is looked up on each call, so bone_name can change at run time.
  const int index = target->skeleton()->data().find_bone(bone_name);
  if (index < 0) {
    // Storing the name instead of a flag lets a different missing name warn again.
    if (warned_for_ != bone_name) {
      log_warning(fmt::format("Bone follower {}: bone '{}' not found", object().name(), bone_name));
      warned_for_ = bone_name;
    }
    return;
  }
  const Bone& bone = target->skeleton()->bones()[static_cast<std::size_t>(index)];
  // Bone positions are in skeleton space, so the target's transform must still be applied.
  const Vector3 world = target->transform().transform_point({bone.world_x, bone.world_y, 0});
  const Vector3 current = transform().position();
  transform().set_position({world.x, world.y, current.z});
}

void BoneFollower::awake() { skeleton_system_of(*this).add(*this); }

void BoneFollower::on_destroy() { skeleton_system_of(*this).remove(*this); }

}  // namespace engine::skeleton
