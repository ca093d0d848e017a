/*
 * Turns an object about z in steps toward a goal that each click switches between 0 and `angle`.
 * The click changes only the goal; update closes the gap and tracks the degrees turned, so a click
 * in mid-turn reverses from the current angle.
 */
#include "engine/sandbox/tip_on_click.hpp"

#include <cmath>

#include "engine/core/engine.hpp"
#include "engine/core/transform.hpp"

namespace engine::sandbox {

void TipOnClick::on_pointer_click() { target_ = target_ == 0.0f ? angle : 0.0f; }

void TipOnClick::update() {
  const float remaining = target_ - turned_;
  // An empty ref means the own object. A ref that is set but gives null stops the turn, and
  // turned_ keeps its value.
  SceneObject* turned_object = target.is_empty() ? &object() : target.get();
  if (remaining == 0.0f || !turned_object) return;
  // The speed is constant: 180 degrees over 1 second with a 0.02 second frame gives steps of 3.6
  // degrees. A duration of zero or less covers the whole rest in one step.
  const float step = duration > 0.0f ? std::abs(angle) / duration * object().engine().time().delta_time()
                                     : std::abs(remaining);
  const bool arrives = step >= std::abs(remaining);
  const float turn = arrives ? remaining : std::copysign(step, remaining);
  // Taking the goal itself on arrival, not a rounded sum, makes the remainder exactly 0, which the
  // early return above tests for.
  turned_ = arrives ? target_ : turned_ + turn;
  turned_object->transform().rotate({0.0f, 0.0f, turn});
}

}  // namespace engine::sandbox
