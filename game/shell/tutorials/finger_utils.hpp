#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/ref.hpp"
#include "service/core/utils/utils.hpp"
#include "skeleton/animation_state.hpp"
#include "skeleton/skeleton_animation.hpp"
#include "skeleton/skeleton_data.hpp"
#include "tween/tween.hpp"

namespace engine {
class Engine;
}

namespace KWO_Tutorials {

// The finger animations' lengths in seconds, read from the finger skeleton by
// Init; 0 before it, so carriers built earlier complete at once.
struct FingerLengths {
  float SWIPE_ANIM_LEENGTH = 0;
  float TAP_ANIM_LENGTH = 0;
  float TAP_DOWN_ANIM_LENGTH = 0;
  float SHAKE_ANIM_LENGTH = 0;
  float ZOOM_ANIM_LENGTH = 0;
  float DOUBLE_TAP_ANIM_LENGTH = 0;
  float TWIST_ANIM_LENGTH = 0;
  float POINT_ANIM_LENGTH = 0;
  float WIPE_ANIM_LENGTH = 0;
};

// Timing and animation routines shared by the finger-hint kit. The lengths
// are the kit's static state, kept per engine.
class FingerUtils {
 public:
  struct State {
    explicit State(engine::Engine&) {}
    FingerLengths lengths;
  };

  // The hold without end (INFINITY itself is a standard macro).
  static constexpr float INFINITY_SECONDS = 1000;

  FingerUtils() = delete;

  static const FingerLengths& Lengths();
  static void Init(const std::shared_ptr<engine::skeleton::SkeletonData>& asset);
  static float GetAnimLength(const std::shared_ptr<engine::skeleton::SkeletonData>& asset,
                             std::string_view name);

  // Track 0: clip1, looping only with `loop` and no clip2; a clip2 is queued
  // after it with `loop`. An empty clip1 does nothing.
  static void SetSkeletonAnimation(const engine::Ref<engine::skeleton::SkeletonAnimation>& anim,
                                   std::string_view clip1, std::string_view clip2, bool loop);

  static void KillAndClear(engine::tw::Tween& tween);
  static void KillAndClear(engine::tw::Sequence& sequence);

  // Starts at a uniformly random time of the animation.
  static engine::skeleton::TrackEntryPtr SetAnimationAtRandomFrame(engine::skeleton::AnimationState& state,
                                                                   int trackIndex,
                                                                   std::string_view animationName, bool loop);

  template <class T>
  static std::vector<T> Copy(const std::vector<T>& list) {
    return KWO::Utils::CopyList(list);
  }
  template <class T>
  static std::vector<T> CopyList(const std::vector<T>& list) {
    return KWO::Utils::CopyList(list);
  }
  template <class T>
  static std::vector<T> CopyArray(const std::vector<T>& array) {
    return KWO::Utils::CopyArray(array);
  }
  // A shuffled copy (Fisher-Yates from the last element down).
  template <class T>
  static std::vector<T> Shuffle(std::vector<T> list) {
    return KWO::Utils::Shuffle(list, false);
  }

 private:
  static FingerLengths& MutableLengths();
};

}  // namespace KWO_Tutorials
