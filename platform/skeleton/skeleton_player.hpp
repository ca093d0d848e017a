#pragma once

#include <memory>
#include <string>

#include "engine/math/matrix4x4.hpp"
#include "skeleton/animation_state.hpp"
#include "skeleton/region_geometry.hpp"
#include "skeleton/skeleton.hpp"

namespace engine {
class Component;
}

namespace engine::skeleton {

// What the world and the UI skeleton share: the authored set-up, the lazily
// built skeleton instance with its animation state, and the per-frame pose.
// The skeleton pass drives every player through its component.
class SkeletonPlayer {
 public:
  virtual ~SkeletonPlayer() = default;

  std::shared_ptr<SkeletonData> skeleton_data;
  std::string initial_skin;       // empty: the default skin
  std::string initial_animation;  // empty: none
  bool loop = false;
  float time_scale = 1;  // 0 pauses

  // Builds the skeleton and its state when it has none yet; harmless again.
  void initialize();
  bool valid() const { return state_ != nullptr; }
  Skeleton* skeleton() { return skeleton_.get(); }
  const Skeleton* skeleton() const { return skeleton_.get(); }
  AnimationState* state() { return state_.get(); }

  // State update, pose and world transform for dt (scaled seconds).
  void update_pose(float dt);

  // The component this player belongs to (creation order, enabled state).
  virtual const Component& player_component() const = 0;

 protected:
  // Calls visit(slot, quad) for every slot showing a region with a sprite, in
  // slot order, its corners mapped by `to_target`.
  template <class Visit>
  void for_each_quad(const Matrix4x4& to_target, Visit&& visit) const {
    if (!skeleton_) return;
    for (const Slot& slot : skeleton_->slots()) {
      if (slot.attachment && slot.attachment->sprite) visit(slot, region_quad(*skeleton_, slot, to_target));
    }
  }

 private:
  std::unique_ptr<Skeleton> skeleton_;
  std::unique_ptr<AnimationState> state_;
};

}  // namespace engine::skeleton
