/*
 * Carries the nori step from the first press to the laid sheet. Activate opens the step through
 * isActive; a press lifts the sheet, a drag puts it under the pointer, and a release either snaps
 * it to the outline and goes on through Laid to the rice step, or sends it back. start has to run
 * before Init, because Init restores the scale, material and sorting order that start records.
 */
#include "game/rolls/items/nori_script.hpp"

#include "game/rolls/data/data_script.hpp"
#include "game/rolls/data/pointer_world.hpp"
#include "game/rolls/data/table_moves.hpp"
#include "game/rolls/scene/roles_controller.hpp"
#include "game/shell/audio/audio_controller.hpp"
#include "service/core/pause/pause_manager.hpp"
#include "tween/tw.hpp"

engine::Ref<engine::Transform> NoriScript::Sheet() const { return m_Nori->transform().ref_as<engine::Transform>(); }

void NoriScript::start() {
  noriOnBambuk->set_active(false);
  m_NoriStartScale = m_Nori->transform().local_scale();
  m_NoriSpriteRenderer = m_Nori;
  m_StartMaterial = m_NoriSpriteRenderer->shared_material();
  m_StartSortingOrder = m_NoriSpriteRenderer->sorting_order;
}

void NoriScript::Activate() {
  isActive = true;
  m_MovePosition->object().set_active(true);
  DataScript::Instance()->StartAnimation(m_MovePosition, 0.5F, false);
  if (!Rolls::IsTutorial()) return;
  const engine::Vector3 at = transform().position();
  const engine::Vector3 outline = m_MovePosition->transform().position();
  Rolls::PlayHint({Rolls::HintStep(Tutorial::FingerAnimations::Tap_Down, at),
                   Rolls::HintPath(Tutorial::FingerAnimations::None, at, {outline}, kHintTime),
                   Rolls::HintStep(Tutorial::FingerAnimations::Tap_Up, outline)});
}

void NoriScript::on_pointer_down() {
  // isDown turns away a second press while the sheet is held. After a hit it stays set until Init
  // clears it.
  if (KWO::PauseManager::pauseState() || !isActive || isDown) return;
  isDown = true;
  Rolls::Tagged(engine::tw::scale(Sheet(), kHeldScale, kLift));
  m_NoriSpriteRenderer->sorting_order = kHeldOrder;
  Rolls::StopHint();
}

void NoriScript::on_pointer_drag() {
  if (KWO::PauseManager::pauseState() || !isActive) return;
  m_Nori->transform().set_position(Rolls::PointerWorld());
}

// Pausing is not checked here, so a release during a pause still settles the sheet. The range is
// exclusive: a sheet 0.25 from the outline is laid, one 0.4 away goes back.
void NoriScript::on_pointer_up() {
  if (!isActive) return;
  const engine::Vector3 outline = m_MovePosition->transform().position();
  if (Rolls::PlaneDistance(m_Nori->transform().position(), outline) < kRange) {
    // Cleared before the snap starts, so a late drag event cannot pull the sheet off its way to
    // the outline.
    isActive = false;
    KWO::AudioController::PlaySound("fx-1");
    Rolls::Tagged(engine::tw::scale(Sheet(), kHeldScale, kDrop));
    Rolls::MoveTaggedLinear(Sheet(), outline, kDrop).on_complete([self = ref_as<NoriScript>()] {
      if (self) self->Laid();
    });
    return;
  }
  isDown = false;
  m_NoriStartPosition = StartDragPos();
  m_NoriSpriteRenderer->sorting_order = m_StartSortingOrder;
  Rolls::MoveTagged(Sheet(), m_NoriStartPosition, kMissBack);
  const engine::Vector3 scale = m_Nori->transform().local_scale();
  // Only x and y go back to the recorded scale; z has its present value as the goal.
  Rolls::Tagged(engine::tw::scale(Sheet(), {m_NoriStartScale.x, m_NoriStartScale.y, scale.z}, kMissBack));
}

// Swaps the dragged sheet for the one on the mat once the snap is over, so the sheet does not
// vanish on its way there.
void NoriScript::Laid() {
  m_MovePosition->object().set_active(false);
  noriOnBambuk->set_active(true);
  m_Nori->object().set_active(false);
  MoveBackItem();
  RolesController::Instance()->TakeRice();
}

void NoriScript::Hide() { m_Nori->object().set_active(false); }

void NoriScript::Init() {
  m_Nori->object().set_active(true);
  m_Nori->transform().set_position(m_NoriStartPosition);
  m_Nori->transform().set_local_scale(m_NoriStartScale);
  m_NoriSpriteRenderer->set_shared_material(m_StartMaterial);
  m_NoriSpriteRenderer->sorting_order = m_StartSortingOrder;
  isDown = false;
}
