#include "skeleton/skeleton_animation.hpp"

#include <optional>

#include <fmt/format.h>

#include "engine/core/engine.hpp"
#include "engine/core/transform.hpp"
#include "engine/log/log.hpp"
#include "skeleton/region_geometry.hpp"
#include "skeleton/skeleton_system.hpp"

namespace engine::skeleton {

namespace {
SkeletonSystem& system_of(const Component& component) {
  return component.object().engine().module_state<SkeletonSystem>();
}
}  // namespace

void SkeletonAnimation::initialize() {
  if (state_ || !skeleton_data) return;
  skeleton_ = std::make_unique<Skeleton>(skeleton_data);
  state_ = std::make_unique<AnimationState>(skeleton_data);
  if (!initial_skin.empty()) skeleton_->set_skin(initial_skin);
  skeleton_->set_slots_to_setup_pose();
  if (!initial_animation.empty()) state_->set_animation(0, initial_animation, loop);
}

void SkeletonAnimation::update_pose(float dt) {
  initialize();
  if (!state_) return;
  state_->update(dt * time_scale);
  state_->apply(*skeleton_);
  skeleton_->update_world_transform();
}

template <class Visit>
void SkeletonAnimation::for_each_quad(Visit&& visit) const {
  if (!skeleton_) return;
  const Matrix4x4 to_world = transform().local_to_world_matrix();
  for (const Slot& slot : skeleton_->slots()) {
    if (slot.attachment && slot.attachment->sprite) visit(slot, region_quad(*skeleton_, slot, to_world));
  }
}

bool SkeletonAnimation::has_content() const {
  bool any = false;
  for_each_quad([&](const Slot&, const auto&) { any = true; });
  return any;
}

Bounds SkeletonAnimation::bounds() const {
  std::optional<Bounds> box;  // no list of points: bounds are asked for every frame
  for_each_quad([&](const Slot&, const auto& quad) {
    for (const auto& vertex : quad) {
      if (box) {
        box->encapsulate(vertex.position);
      } else {
        box = Bounds{vertex.position, {}};
      }
    }
  });
  return box.value_or(Bounds{transform().position(), {}});
}

void SkeletonAnimation::build(render::BatchBuilder& builder) const {
  for_each_quad([&](const Slot& slot, const std::array<render::Vertex, 4>& quad) {
    builder.begin_submesh(surface(slot.attachment->sprite->texture().get()));
    builder.add_quad(quad[0], quad[1], quad[2], quad[3]);
  });
}

void SkeletonAnimation::awake() {
  Renderer::awake();
  system_of(*this).add(*this);
}

void SkeletonAnimation::on_destroy() {
  system_of(*this).remove(*this);
  Renderer::on_destroy();
}

void BoneFollower::follow() {
  SkeletonAnimation* target = skeleton.get();
  if (!target || !target->skeleton()) return;
  const int index = target->skeleton()->data().find_bone(bone_name);
  if (index < 0) {
    if (warned_for_ != bone_name) {
      log_warning(fmt::format("Bone follower {}: bone '{}' not found", object().name(), bone_name));
      warned_for_ = bone_name;
    }
    return;
  }
  const Bone& bone = target->skeleton()->bones()[static_cast<std::size_t>(index)];
  const Vector3 world = target->transform().transform_point({bone.world_x, bone.world_y, 0});
  const Vector3 current = transform().position();
  transform().set_position({world.x, world.y, current.z});
}

void BoneFollower::awake() { system_of(*this).add(*this); }

void BoneFollower::on_destroy() { system_of(*this).remove(*this); }

}  // namespace engine::skeleton
