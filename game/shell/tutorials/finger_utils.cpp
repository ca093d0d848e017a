/*
 * Keeps the finger animation lengths for each engine and offers shared routines for starting
 * skeleton clips and ending tweens. Init reads the lengths by clip name, and the primitives get
 * them through Lengths. One clip stands for its whole family: Point_Up for the pointing
 * directions, Twist_ClockWise for both rotations and Zoom_In for both zooms.
 */
#include "game/shell/tutorials/finger_utils.hpp"

#include "engine/core/engine.hpp"
#include "engine/log/log.hpp"

namespace KWO_Tutorials {

namespace {

constexpr const char* kNotInitialised =
    "Finger Manager Is Not Initialised. Call  \"FingerManager.Init()\" in the main thread once";

}  // namespace

FingerLengths& FingerUtils::MutableLengths() {
  return engine::Engine::current().module_state<State>().lengths;
}

const FingerLengths& FingerUtils::Lengths() {
  return MutableLengths();
}

void FingerUtils::Init(const std::shared_ptr<engine::skeleton::SkeletonData>& asset) {
  if (!asset) {
    // Called only for the error it logs: the result is dropped, and the stored lengths keep their
    // values.
    GetAnimLength(asset, "Swipe_Up");
    return;
  }
  FingerLengths& lengths = MutableLengths();
  lengths.SWIPE_ANIM_LEENGTH = GetAnimLength(asset, "Swipe_Up");
  lengths.TAP_ANIM_LENGTH = GetAnimLength(asset, "Tap");
  lengths.TAP_DOWN_ANIM_LENGTH = GetAnimLength(asset, "Tap_Down");
  lengths.SHAKE_ANIM_LENGTH = GetAnimLength(asset, "Shake");
  lengths.ZOOM_ANIM_LENGTH = GetAnimLength(asset, "Zoom_In");
  lengths.DOUBLE_TAP_ANIM_LENGTH = GetAnimLength(asset, "Double_Tap");
  lengths.TWIST_ANIM_LENGTH = GetAnimLength(asset, "Twist_ClockWise");
  lengths.POINT_ANIM_LENGTH = GetAnimLength(asset, "Point_Up");
  lengths.WIPE_ANIM_LENGTH = GetAnimLength(asset, "Wipe");
}

float FingerUtils::GetAnimLength(const std::shared_ptr<engine::skeleton::SkeletonData>& asset,
                                 std::string_view name) {
  if (!asset) {
    engine::log_error(kNotInitialised);
    return 0;
  }
  // A name for which the skeleton has no duration gives 0, without a log entry.
  return asset->animation_duration(name).value_or(0.0F);
}

void FingerUtils::SetSkeletonAnimation(const engine::Ref<engine::skeleton::SkeletonAnimation>& anim,
                                       std::string_view clip1, std::string_view clip2, bool loop) {
  if (!anim) {
    engine::log_error("SetAnimation: Anim is null");
    return;
  }
  if (clip1.empty()) return;
  // The state is fetched after initialize and can still be null, hence the check below.
  anim->initialize();
  engine::skeleton::AnimationState* state = anim->state();
  if (!state) return;
  // With loop set and a clip2 given, clip1 plays once and only clip2 repeats; with no clip2, clip1
  // itself repeats.
  state->set_animation(0, clip1, loop && clip2.empty());
  if (!clip2.empty()) state->add_animation(0, clip2, loop, 0);
}

void FingerUtils::KillAndClear(engine::tw::Tween& tween) {
  if (tween.is_active()) tween.kill(false);
}

void FingerUtils::KillAndClear(engine::tw::Sequence& sequence) {
  if (!sequence.is_active()) return;
  // Completing has to come before killing, as a killed sequence can no longer be brought to its
  // end. Callbacks tied to its completion can therefore run inside this call.
  sequence.complete();
  sequence.kill(false);
}

engine::skeleton::TrackEntryPtr FingerUtils::SetAnimationAtRandomFrame(
    engine::skeleton::AnimationState& state, int trackIndex, std::string_view animationName, bool loop) {
  engine::skeleton::TrackEntryPtr entry = state.set_animation(trackIndex, animationName, loop);
  // An entry lasting 2 seconds starts somewhere between 0 and 2. A null entry is passed back to
  // the caller unchanged.
  if (entry) entry->set_track_time(engine::Engine::current().random().range(0.0F, entry->duration()));
  return entry;
}

}  // namespace KWO_Tutorials
