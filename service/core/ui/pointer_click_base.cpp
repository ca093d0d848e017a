/*
 * Looks up the object's control once, at creation, but asks it about interactability on every
 * click, so a later change there counts.
 */
#include "service/core/ui/pointer_click_base.hpp"

#include "engine/core/scene_object.hpp"

namespace KWO {

void PointerClickBase::awake() {
  if (auto* control = object().get_component<engine::ui::Selectable>()) selectable = control->ref_as<engine::ui::Selectable>();
}

void PointerClickBase::on_pointer_click(engine::ui::PointerEventData& data) {
  if (selectable && !selectable->is_interactable()) return;
  Click(data);
}

}  // namespace KWO
