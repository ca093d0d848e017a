#pragma once

#include <vector>

#include "engine/core/frame_hooks.hpp"

namespace engine {
class Engine;
}

namespace engine::skeleton {

class SkeletonAnimation;
class BoneFollower;

// The skeleton pass of one engine (frame step 7, after the animators): every
// enabled skeleton on an active object updates and poses in creation order,
// then each delivers its callbacks in that order, then the bone followers move.
class SkeletonSystem {
 public:
  explicit SkeletonSystem(Engine& engine);
  ~SkeletonSystem();
  SkeletonSystem(const SkeletonSystem&) = delete;
  SkeletonSystem& operator=(const SkeletonSystem&) = delete;

  void add(SkeletonAnimation& skeleton);
  void remove(SkeletonAnimation& skeleton);
  void add(BoneFollower& follower);
  void remove(BoneFollower& follower);
  void run();

 private:
  Engine& engine_;
  FrameHooks::HookId hook_;
  std::vector<SkeletonAnimation*> skeletons_;  // creation order
  std::vector<BoneFollower*> followers_;
};

}  // namespace engine::skeleton
