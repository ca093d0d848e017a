/*
 * Carries one mat from being picked up to lying rolled out. Dragging moves the script's own
 * transform, and on release the distance to the outline decides between gliding back and dropping.
 * A drop runs through chained tweens on m_Bambuk: the move to m_MovePosition, then RollOut(), then
 * RolledOut(), which tells the controller the kind and hides the mat. isActive gates the input,
 * and a drop turns it off so the mat cannot be dragged while it rolls.
 */
#include "game/rolls/items/take_bambuk_script.hpp"

#include "engine/core/scene_object.hpp"
#include "game/rolls/data/data_script.hpp"
#include "game/rolls/data/pointer_world.hpp"
#include "game/rolls/data/table_moves.hpp"
#include "game/rolls/items/move_bambuk_up_script.hpp"
#include "game/rolls/painting/painting_bambuk.hpp"
#include "game/rolls/scene/roles_controller.hpp"
#include "game/shell/audio/audio_controller.hpp"
#include "service/core/pause/pause_manager.hpp"
#include "tween/tw.hpp"

// A mat activated without the hint can be dragged all the same; it just shows no outline.
void TakeBambukScript::Activate(bool hint) {
  isActive = true;
  if (!hint) return;
  m_BambooContur->object().set_active(true);
  DataScript::Instance()->StartAnimation(m_BambooContur, 0.5F, false);
  if (!Rolls::IsTutorial()) return;
  const engine::Vector3 mat = transform().position();
  const engine::Vector3 outline = m_BambooContur->transform().position();
  Rolls::PlayHint({Rolls::HintStep(Tutorial::FingerAnimations::Tap_Down, mat),
                   Rolls::HintPath(Tutorial::FingerAnimations::None, mat, {mat, outline}, kHintTime),
                   Rolls::HintStep(Tutorial::FingerAnimations::Tap_Up, outline)});
}

void TakeBambukScript::on_pointer_down() {
  if (KWO::PauseManager::pauseState() || !isActive) return;
  // A mat still gliding back from a miss must stop, or the tween would keep pulling it away from
  // the pointer.
  engine::tw::kill_target(transform().ref_as<engine::Transform>());
  m_Bambuk->sorting_order = kHeldOrder;
  if (isDown) return;
  isDown = true;
  Rolls::StopHint();
}

void TakeBambukScript::on_pointer_drag() {
  if (KWO::PauseManager::pauseState() || !isActive) return;
  transform().set_position(Rolls::PointerWorld());
}

void TakeBambukScript::on_pointer_up() {
  m_StartPosition = StartDragPos();
  if (!isActive) return;
  const engine::Ref<engine::Transform> mat = transform().ref_as<engine::Transform>();
  if (Rolls::PlaneDistance(transform().position(), m_BambooContur->transform().position()) < range) {
    isActive = false;
    RolesController::Instance()->DisableAllBambuk();
    m_BambooContur->object().set_active(false);
    Rolls::MoveTaggedLinear(m_Bambuk->transform().ref_as<engine::Transform>(), m_MovePosition->position(), kDropMove)
        .on_complete([self = ref_as<TakeBambukScript>()] {
          // The reference is checked because the script may be gone when the tween ends.
          if (self) self->RollOut();
        });
    return;
  }
  isDown = false;
  Rolls::MoveTagged(mat, m_StartPosition, kMissBack).on_complete([self = ref_as<TakeBambukScript>()] {
    if (self) self->m_Bambuk->sorting_order = kRestingOrder;
  });
}

void TakeBambukScript::RollOut() {
  // Started looping, so RolledOut() has to stop it.
  KWO::AudioController::PlaySound("fx-13", KWO::StreamGroup::FX, 1, true);
  m_Bambuk->initialize();
  m_Bambuk->state()->set_animation(0, "BambooSpin", true);
  Rolls::MoveTagged(m_Bambuk->transform().ref_as<engine::Transform>(), m_EndPosition->position(), kRollOut)
      .on_complete([self = ref_as<TakeBambukScript>()] {
        if (self) self->RolledOut();
      });
  // The sweep reads this object's height as it moves, so the picture keeps pace with the roll.
  m_Painting->AutoDraw(m_Bambuk->object().ref(), type);
  m_MoveBambuk->Init(type);
}

void TakeBambukScript::RolledOut() {
  RolesController::Instance()->RiceAndSauce(type);
  m_Bambuk->object().set_active(false);
  KWO::Audio::AudioControllerBase::StopSound("fx-13");
}
