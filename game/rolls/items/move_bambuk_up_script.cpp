/*
 * Rolls up the mat as a chain of animations and moves set off by one tap. BambooSpinStart leads to
 * a looped spin while the object travels to m_MovePosition, a second loop covers the way back, and
 * BambooSpinEnd hands over to the cutting step. OnComplete() continues the chain after an
 * animation, Risen() and Returned() after a move. TakeSkeleton() must have run before the tap,
 * because it subscribes the callbacks.
 */
#include "game/rolls/items/move_bambuk_up_script.hpp"

#include <algorithm>

#include "engine/physics2d/box_collider_2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/rolls/data/checked_at.hpp"
#include "game/rolls/data/table_moves.hpp"
#include "game/rolls/items/fish_and_cucumber.hpp"
#include "game/rolls/scene/roles_controller.hpp"
#include "game/shell/audio/audio_controller.hpp"
#include "game/shell/kit/ref_to.hpp"
#include "service/core/pause/pause_manager.hpp"
#include "skeleton/skeleton_data.hpp"
#include "tween/tw.hpp"

namespace {

// Moves by at most `most` and lands exactly on the target: with a limit of 0.5, going from 1 to 4
// gives 1.5, and from 3.8 to 4 gives 4. The limit must not be negative.
float StepToward(float from, float to, float most) { return from + std::clamp(to - from, -most, most); }

}  // namespace

void MoveBambukUpScript::TakeSkeleton() {
  // A second pass would subscribe the callbacks again, and each animation end would then be
  // handled twice.
  if (taken_) return;
  taken_ = true;
  if (!m_SkeletonAnimation) m_SkeletonAnimation = KWO::RefTo(object().get_component<engine::skeleton::SkeletonAnimation>());
  m_SkeletonAnimation->initialize();
  engine::skeleton::AnimationState& state = *m_SkeletonAnimation->state();
  state.complete.add(engine::Delegate<void(engine::skeleton::TrackEntry&)>::member(
      this, &MoveBambukUpScript::OnComplete, life_token()));
  state.event.add(engine::Delegate<void(engine::skeleton::TrackEntry&, const engine::skeleton::EventKey&)>::member(
      this, &MoveBambukUpScript::OnEvent, life_token()));
  if (!m_MeshRenderer) m_MeshRenderer = m_SkeletonAnimation;
  // The skeleton stays unseen until the tap turns it on.
  m_MeshRenderer->set_enabled(false);
  const engine::Vector3 position = transform().position();
  m_StartPosition = {position.x, position.y};
  if (auto* mask = m_Mask ? m_Mask->get_component<engine::SpriteRenderer>() : nullptr) {
    m_StartMaskMaterial = mask->shared_material();
  }
  m_SkeletonAnimationStartPosition = m_SkeletonAnimation->transform().position();
}

// The mask chases the target on each axis separately, and the step is per call, not per second.
void MoveBambukUpScript::late_update() {
  if (!m_Mask || !m_Target) return;
  engine::Transform& mask = m_Mask->transform();
  const engine::Vector3 from = mask.position();
  const engine::Vector3 to = m_Target->position();
  mask.set_position({StepToward(from.x, to.x, kMaskStep), StepToward(from.y, to.y, kMaskStep), 0});
}

// Takes the skeleton first, so the skin can be set even if nothing has prepared it yet. `kind` is
// an index into m_Skin.
void MoveBambukUpScript::Init(int kind) {
  TakeSkeleton();
  m_SkeletonAnimation->skeleton()->set_skin(Rolls::At(m_Skin, kind));
}

void MoveBambukUpScript::Activate() {
  isActive = true;
  if (!Rolls::IsTutorial()) return;
  const engine::Vector3 at = transform().position();
  std::vector<std::optional<Tutorial::TutorialItem>> taps(kHintTaps, Rolls::HintStep(Tutorial::FingerAnimations::Tap, at));
  Rolls::PlayHint(taps);
}

// Needs m_Mask to be set, whereas TakeSkeleton() and late_update() allow for it being empty.
void MoveBambukUpScript::HideMask(const std::shared_ptr<engine::Material>& material) {
  m_MeshRenderer->set_enabled(false);
  if (auto* mask = m_Mask->get_component<engine::SpriteRenderer>()) mask->set_shared_material(material);
  m_Mask->set_active(false);
}

void MoveBambukUpScript::on_pointer_down() {
  if (KWO::PauseManager::pauseState() || !isActive || isDown) return;
  isDown = true;
  m_MeshRenderer->set_enabled(true);
  // Both holders switch off their drawn sprites one by one, side by side with the starting
  // animation.
  fishScript->TurnOffFish(false, kPieceCadence);
  cucumberScript->TurnOffCucumber(false, kPieceCadence);
  Rolls::StopHint();
  m_SkeletonAnimation->time_scale = 1;
  m_SkeletonAnimation->state()->set_animation(0, "BambooSpinStart", false);
  KWO::AudioController::PlaySound("fx-13");
}

void MoveBambukUpScript::OnEvent(engine::skeleton::TrackEntry& /*entry*/, const engine::skeleton::EventKey& key) {
  // The roll appears partway through the end animation, before its completion starts the cutting.
  if (isActive && key.data != nullptr && key.data->name == "SpinEndEvent1") m_Roles->set_active(true);
}

// The looped BambooSpin2 and BambooSpin match neither branch, so they are ended by the moves and
// not from here.
void MoveBambukUpScript::OnComplete(engine::skeleton::TrackEntry& entry) {
  if (!isActive) return;
  if (entry.animation_name() == "BambooSpinStart") {
    m_SkeletonAnimation->state()->set_animation(0, "BambooSpin2", true);
    const engine::Vector3 position = transform().position();
    // Replaces the stored start with the present position shifted by kRiseLift. It must be read
    // before the move begins, since Risen() uses it as the target of the way back.
    m_StartPosition = {position.x, position.y + kRiseLift};
    Rolls::MoveTaggedLinear(transform().ref_as<engine::Transform>(), m_MovePosition->position(), kRise)
        .on_complete([self = ref_as<MoveBambukUpScript>()] {
          if (self) self->Risen();
        });
  } else if (entry.animation_name() == "BambooSpinEnd") {
    // With the flag cleared, later events and completions do nothing, and the disabled collider no
    // longer takes taps.
    isActive = false;
    if (auto* collider = object().get_component<engine::BoxCollider2D>()) collider->set_enabled(false);
    RolesController::Instance()->CuttingSushi();
  }
}

// The nori and what RolesController hides go away at the far end of the move, before the way back
// begins.
void MoveBambukUpScript::Risen() {
  noriOnBambuk->set_active(false);
  RolesController::Instance()->Hide();
  KWO::AudioController::PlaySound("fx-13");
  m_SkeletonAnimation->state()->set_animation(0, "BambooSpin", true);
  Rolls::MoveTaggedLinear(transform().ref_as<engine::Transform>(), {m_StartPosition.x, m_StartPosition.y, 0}, kBack)
      .on_complete([self = ref_as<MoveBambukUpScript>()] {
        if (self) self->Returned();
      });
}

void MoveBambukUpScript::Returned() { m_SkeletonAnimation->state()->set_animation(0, "BambooSpinEnd", false); }
