#pragma once

#include <vector>

#include "engine/core/frame_hooks.hpp"

namespace engine {
class Component;
class Engine;
}

namespace engine::skeleton {

class SkeletonPlayer;
class BoneFollower;

// The skeleton pass of one engine (frame step 7, after the animators): every
// enabled skeleton (world or UI) on an active object updates and poses in creation order,
// then each delivers its callbacks in that order, then the bone followers move.
class SkeletonSystem {
 public:
  explicit SkeletonSystem(Engine& engine);
  ~SkeletonSystem();
  SkeletonSystem(const SkeletonSystem&) = delete;
  SkeletonSystem& operator=(const SkeletonSystem&) = delete;

  void add(SkeletonPlayer& skeleton);
  void remove(SkeletonPlayer& skeleton);
  void add(BoneFollower& follower);
  void remove(BoneFollower& follower);
  void run();

 private:
  Engine& engine_;
  FrameHooks::HookId hook_;
  std::vector<SkeletonPlayer*> skeletons_;  // world and UI skeletons, creation order
  std::vector<BoneFollower*> followers_;
};

// The skeleton pass of the engine the component's object lives in.
SkeletonSystem& skeleton_system_of(const Component& component);

}  // namespace engine::skeleton
