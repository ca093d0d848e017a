/*
 * Builds the skeleton and its animation state on first use, then advances and poses both. A
 * non-null state_ marks a built player, so one whose skeleton_data is set late starts at its next
 * update_pose.
 */
#include "skeleton/skeleton_player.hpp"

namespace engine::skeleton {

void SkeletonPlayer::initialize() {
  if (state_ || !skeleton_data) return;
  skeleton_ = std::make_unique<Skeleton>(skeleton_data);
  state_ = std::make_unique<AnimationState>(skeleton_data);
  if (!initial_skin.empty()) skeleton_->set_skin(initial_skin);
  skeleton_->set_slots_to_setup_pose();
  if (!initial_animation.empty()) state_->set_animation(0, initial_animation, loop);
}

void SkeletonPlayer::update_pose(float dt) {
  initialize();
  if (!state_) return;
  state_->update(dt * time_scale);
  state_->apply(*skeleton_);
  skeleton_->update_world_transform();
}

}  // namespace engine::skeleton
