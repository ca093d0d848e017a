/*
 * Slides the mat away on a press, which counts only after Activate(); the press disarms it at
 * once, while the collider stays on until the slide ends.
 */
#include "game/rolls/items/turn_off_bambuk.hpp"

#include "game/rolls/data/table_moves.hpp"
#include "service/core/pause/pause_manager.hpp"
#include "tween/tw.hpp"

void TurnOffBambuk::SetCollider(bool on) {
  // The collider reference may be empty; arming then changes only the flag.
  if (m_Collider) m_Collider->set_enabled(on);
}

void TurnOffBambuk::Activate() {
  SetCollider(true);
  isActive = true;
}

void TurnOffBambuk::Init() {
  SetCollider(false);
  isActive = false;
}

void TurnOffBambuk::on_pointer_down() {
  if (KWO::PauseManager::pauseState() || !isActive || isDown) return;
  isActive = false;
  isDown = true;
  Rolls::MoveTaggedLinear(transform().ref_as<engine::Transform>(), m_MovePosition->position(), kMove)
      .on_complete([self = ref_as<TurnOffBambuk>()] {
        if (self) self->SetCollider(false);
      });
}
