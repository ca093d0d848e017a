/*
 * Drives the folding as a loop between taps and animation ends. A tap plays the clip for the
 * current stage, slides a mask, switches the collider off and advances the stage; the clip's end
 * comes back through OnComplete, which switches the collider on for the next fold or, after the
 * last, calls Finish on the table. The collider is thus both the lock against taps during a fold
 * and the switch for the blinking.
 */
#include "game/burrito/folding/tortilla_controller.hpp"

#include <string_view>

#include "engine/core/delegate.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/scene_object.hpp"
#include "game/burrito/scene/tortilla_cooking.hpp"
#include "game/rolls/data/checked_at.hpp"
#include "game/shell/audio/audio_controller.hpp"
#include "game/shell/kit/quandel_utils.hpp"
#include "game/shell/kit/ref_to.hpp"
#include "skeleton/animation_state.hpp"
#include "tween/tw.hpp"

namespace Cooking {

namespace {

constexpr int kTrack = 0;
constexpr float kBottomStart = 0.05F;
constexpr float kRightStart = 0.1F;

float Duration(const Skeleton& skeleton, std::string_view animation) {
  return Quandel::Utils::GetAnimationDuration(*skeleton->skeleton(), animation);
}

}  // namespace

void TortillaController::awake() {
  if (!m_Collider) m_Collider = KWO::RefTo(object().get_component<engine::BoxCollider2D>());
  if (!skeletonAnimation) skeletonAnimation = KWO::RefTo(object().get_component<engine::skeleton::SkeletonAnimation>());
  skeletonAnimation->initialize();
  skeletonAnimation->state()->complete.add(
      engine::Delegate<void(engine::skeleton::TrackEntry&)>::member(this, &TortillaController::OnComplete, life_token()));
  // The end of this clip also reaches OnComplete, where its name matches no branch and nothing
  // happens.
  skeletonAnimation->state()->set_animation(kTrack, "1_Idle", false);
  m_Duration2 = Duration(skeletonAnimation, "2");
  m_Duration3 = Duration(skeletonAnimation, "3");
  m_Duration4 = Duration(skeletonAnimation, "4");
  // Activate does not show the object again; that is left to its caller.
  object().set_active(false);
}

void TortillaController::Activate() {
  isActive = true;
  stage = 0;
  Blink(true);
  ShowMarker(0, true);
  OnStartTutorial().Invoke(Rolls::At(m_SplashMask, 0)->transform().position());
}

// Each fade starts the opposite one when it ends, so this runs until the collider is found
// disabled; the fade under way still finishes. Call it again after enabling the collider, as
// OnComplete does.
void TortillaController::Blink(bool on) {
  if (!m_Collider || !m_Collider->enabled()) return;
  const engine::Color to = on ? engine::Color{0, 1, 0, 1} : engine::Color{0, 0, 0, 0};
  engine::tw::color(m_SplashEffects, to, duration).link(ref_as<TortillaController>()).on_complete([this, on] {
    Blink(!on);
  });
}

void TortillaController::ShowMarker(int index, bool shown) { Rolls::At(m_SplashMask, index)->object().set_active(shown); }

void TortillaController::on_pointer_down() {
  if (!isActive) return;
  OnStopTutorial().Invoke();
  m_Collider->set_enabled(false);
  engine::skeleton::AnimationState& state = *skeletonAnimation->state();
  if (stage == 0) {
    ShowMarker(0, false);
    state.set_animation(kTrack, "2", false);
    const engine::Vector3 at = m_BottomIngradientMask->local_position();
    // The mask is set 0.05 below its rest and rises back to it: with the default of -3.71 it
    // starts at -3.76.
    m_BottomIngradientMask->set_local_position({at.x, m_MaskPositionY - kBottomStart, at.z});
    engine::tw::local_move_y(m_BottomIngradientMask, m_MaskPositionY, m_Duration2).ease(engine::tw::Ease::Linear);
  } else if (stage == 1) {
    state.set_animation(kTrack, "3", false);
    engine::tw::local_move_x(m_LeftIngradientMask, m_MaskLeftPositionX, m_Duration4 / 2).ease(engine::tw::Ease::Linear);
  } else if (stage == 2) {
    state.set_animation(kTrack, "4", false);
    const engine::Vector3 at = m_RightIngradientMask->local_position();
    // Starts 0.1 to the right of its rest, so with the default of 2.55 it slides in from 2.65.
    m_RightIngradientMask->set_local_position({m_MaskRightPositionX + kRightStart, at.y, at.z});
    engine::tw::local_move_x(m_RightIngradientMask, m_MaskRightPositionX, m_Duration3).ease(engine::tw::Ease::Linear);
    isActive = false;
  }
  // Uses the stage before it advances, so this hides the marker of the fold just tapped.
  ShowMarker(stage, false);
  ++stage;
}

void TortillaController::OnComplete(engine::skeleton::TrackEntry& entry) {
  const std::string_view name = entry.animation_name();
  if (name == "2" || name == "3") {
    KWO::AudioController::PlaySound("MakeJuice", KWO::StreamGroup::FX);
    skeletonAnimation->state()->set_animation(kTrack, name == "2" ? "2_Idle" : "3_Idle", false);
    m_Collider->set_enabled(true);
    // The stage has already advanced: it is 1 after clip "2" and 2 after clip "3". With a shorter
    // marker list the marker and the hint are skipped, yet the collider and the blinking still
    // come back.
    if (stage < static_cast<int>(m_SplashMask.size())) {
      ShowMarker(stage, true);
      OnStartTutorial().Invoke(Rolls::At(m_SplashMask, stage)->transform().position());
    }
    Blink(true);
  } else if (name == "4") {
    KWO::AudioController::PlaySound("MakeJuice", KWO::StreamGroup::FX);
    skeletonAnimation->state()->set_animation(kTrack, "4_Idle", false);
    if (const engine::Ref<TortillaCooking> table = TortillaCooking::Instance()) table->Finish();
  }
}

}  // namespace Cooking
