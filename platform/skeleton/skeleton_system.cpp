/*
 * Registers a frame hook that runs the skeleton pass, and takes it out again on destruction
 * because the hook captures this. Both lists hold unowned pointers, so a player or follower must
 * be removed before it dies.
 */
#include "skeleton/skeleton_system.hpp"

#include <algorithm>

#include "engine/core/engine.hpp"
#include "engine/core/failure_boundary.hpp"
#include "skeleton/skeleton_animation.hpp"

namespace engine::skeleton {

namespace {
const Component& component_of(const SkeletonPlayer& player) { return player.player_component(); }
const Component& component_of(const BoneFollower& follower) { return follower; }

// The binary search relies on the list already being sorted by instance_id. Adding id 5 to 3, 7
// places it between them, however late it registers.
template <class T>
void insert_by_creation(std::vector<T*>& list, T& item) {
  const auto at = std::upper_bound(list.begin(), list.end(), &item, [](const T* a, const T* b) {
    return component_of(*a).instance_id() < component_of(*b).instance_id();
  });
  list.insert(at, &item);
}
}  // namespace

SkeletonSystem::SkeletonSystem(Engine& engine)
    : engine_(engine), hook_(engine.hooks().add(FramePhase::Skeletons, [this] { run(); })) {}

SkeletonSystem::~SkeletonSystem() { engine_.hooks().remove(hook_); }

void SkeletonSystem::add(SkeletonPlayer& skeleton) { insert_by_creation(skeletons_, skeleton); }
void SkeletonSystem::remove(SkeletonPlayer& skeleton) { std::erase(skeletons_, &skeleton); }
void SkeletonSystem::add(BoneFollower& follower) { insert_by_creation(followers_, follower); }
void SkeletonSystem::remove(BoneFollower& follower) { std::erase(followers_, &follower); }

void SkeletonSystem::run() {
  const float dt = engine_.time().delta_time();
  for (SkeletonPlayer* skeleton : skeletons_) {
    if (skeleton->player_component().is_active_and_enabled()) guarded_call([&] { skeleton->update_pose(dt); });
  }
  // Handlers may add or destroy skeletons: walk by index and re-check.
  for (std::size_t i = 0; i < skeletons_.size(); ++i) {
    // Disabled players are drained too; state() stays null until initialize has found
    // skeleton_data.
    if (AnimationState* state = skeletons_[i]->state()) state->drain();
  }
  // Followers run last so that they read bones already posed this frame. The size is read again
  // each turn because the list may change.
  for (std::size_t i = 0; i < followers_.size(); ++i) {
    if (followers_[i]->is_active_and_enabled()) followers_[i]->follow();
  }
}

SkeletonSystem& skeleton_system_of(const Component& component) {
  return component.object().engine().module_state<SkeletonSystem>();
}

}  // namespace engine::skeleton
