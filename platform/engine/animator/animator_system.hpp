#pragma once

#include <vector>

#include "engine/animator/animator.hpp"
#include "engine/core/frame_hooks.hpp"

namespace engine {

class Engine;

// The animator pass of one engine (frame step 7, after tweens): every enabled
// animator on an active object steps in creation order, then the events they
// passed are delivered in that order, each call guarded.
class AnimatorSystem {
 public:
  explicit AnimatorSystem(Engine& engine);
  ~AnimatorSystem();
  AnimatorSystem(const AnimatorSystem&) = delete;
  AnimatorSystem& operator=(const AnimatorSystem&) = delete;

  void add(Animator& animator);
  void remove(Animator& animator);
  void run();

 private:
  static void deliver(const PendingAnimationEvent& pending);

  Engine& engine_;
  FrameHooks::HookId hook_;
  std::vector<Animator*> animators_;  // creation order
  std::vector<PendingAnimationEvent> events_;
};

}  // namespace engine
