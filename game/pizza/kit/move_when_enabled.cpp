/*
 * Each enable reads the target's position once and starts a move there, so a target that moves
 * later is not followed. Init just stores the settings and must run before the enable they are
 * meant for.
 */
#include "game/pizza/kit/move_when_enabled.hpp"

#include "engine/core/scene_object.hpp"
#include "tween/tw.hpp"

MoveWhenEnabled& MoveWhenEnabled::Init(engine::Ref<engine::Transform> t, float time) {
  moveIntoPos = std::move(t);
  this->time = time;
  return *this;
}

void MoveWhenEnabled::on_enable() {
  if (!moveIntoPos) return;
  engine::tw::move(object().transform().ref_as<engine::Transform>(), moveIntoPos->position(), time)
      .ease(engine::tw::Ease::Linear)
      .on_complete([self = ref_as<MoveWhenEnabled>()] {
        if (self && self->OnMoved.has_listeners()) self->OnMoved.raise();
      });
}
