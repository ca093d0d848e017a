/*
 * Tracks the pressed and interactable flags and passes the matching tint to the target graphic
 * whenever either is set.
 */
#include "engine/ui/selectable.hpp"

#include "engine/core/scene_object.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/graphic.hpp"

namespace engine::ui {

void Selectable::set_interactable(bool interactable) {
  interactable_ = interactable;
  refresh_tint();
}

bool Selectable::is_interactable() const {
  return interactable_ && is_active_and_enabled() && group_effect(object()).interactable;
}

void Selectable::on_pointer_down(PointerEventData& /*data*/) {
  pressed_ = true;
  refresh_tint();
}

void Selectable::on_pointer_up(PointerEventData& /*data*/) {
  pressed_ = false;
  refresh_tint();
}

void Selectable::on_disable() {
  // The dispatcher sends no pointer up to a disabled component, so the press has to end here.
  pressed_ = false;
  refresh_tint();
}

void Selectable::refresh_tint() {
  Graphic* graphic = target_graphic.get();
  if (!graphic) return;
  // Tested before the pressed flag, because a press is recorded even when the control is not
  // interactable.
  if (!is_interactable()) {
    graphic->set_tint(colors.disabled);
  } else {
    graphic->set_tint(pressed_ ? colors.pressed : colors.normal);
  }
}

}  // namespace engine::ui
