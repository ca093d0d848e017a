#pragma once

#include <array>
#include <deque>
#include <cstdint>
#include <functional>

namespace engine {

// Points of the frame where platform modules plug in (docs/engine.md has the
// full order). Game code never registers here.
enum class FramePhase {
  AfterTime,          // step 1, right after the time update
  FrameStart,         // step 1, after the clocks and the main-thread queue boundary
  InputSampling,      // step 2
  PhysicsStep,        // inside each fixed step, after physics-step callbacks
  ContactCallbacks,   // inside each fixed step, after the physics step
  PointerDispatch,    // step 4
  UiDispatch,         // step 4
  GestureRecognition, // step 4
  Tweens,             // step 7
  Animators,          // step 7
  Skeletons,          // step 7
  Render,             // step 9
  SceneActivation,    // step 11
  kCount,
};

class FrameHooks {
 public:
  using HookId = std::uint64_t;
  HookId add(FramePhase phase, std::function<void()> hook);
  void remove(HookId id);
  // Runs the hooks of a phase in registration order, each guarded.
  void run(FramePhase phase);

 private:
  struct Hook {
    HookId id;
    std::function<void()> fn;
    bool removed = false;
  };
  // A deque keeps the running hook in place when a hook adds another to its phase.
  std::array<std::deque<Hook>, static_cast<std::size_t>(FramePhase::kCount)> hooks_;
  HookId next_id_ = 1;
};

}  // namespace engine
