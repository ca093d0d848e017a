/*
 * Slides an item to its target and back, keeping two places: where the slide began, for
 * MoveBackItem, and where it ended, for drags.
 */
#include "game/rolls/data/base_move_item.hpp"

#include "tween/tw.hpp"

engine::tw::Tween BaseMoveItem::Movement(engine::Vector3 position, float time) {
  return engine::tw::move(transform().ref_as<engine::Transform>(), position, time).ease(engine::tw::Ease::Linear);
}

engine::tw::Tween BaseMoveItem::MoveToTarget() {
  startPos = transform().position();
  // The captured Ref is tested because the item may be gone when the tween completes.
  return Movement(moveTarget->position(), timeToTarget).on_complete([self = ref_as<BaseMoveItem>()] {
    if (self) self->UpdateDragPos();
  });
}

engine::tw::Tween BaseMoveItem::MoveBackItem() { return Movement(startPos, timeBack); }

void BaseMoveItem::UpdateDragPos() { startDragPos = transform().position(); }

engine::Vector3 BaseMoveItem::StartDragPos() const {
  if (startDragPos) return *startDragPos;
  return moveTarget ? moveTarget->position() : transform().position();
}
