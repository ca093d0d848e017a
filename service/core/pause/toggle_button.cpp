/*
 * Links a script to the toggle on its object: awake forwards value changes to OnValueChanged, and
 * SetToggle changes the value from code.
 */
#include "service/core/pause/toggle_button.hpp"

#include "engine/core/scene_object.hpp"
#include "service/core/ui/rect_transform_utils.hpp"

namespace KWO {

void ToggleButton::awake() {
  rectTransform = RectTransformUtils::RectOf(*this);
  toggle = RectTransformUtils::SiblingOf<engine::ui::Toggle>(*this);
  // The listener tests its reference before calling into the script.
  if (toggle) toggle->on_value_changed().add_listener([self = ref_as<ToggleButton>()](bool on) {
    if (self) self->OnValueChanged(on);
  });
  RectTransformUtils::PrepareControl(*this, center_pivot);
}

void ToggleButton::SetToggle(bool on) {
  if (toggle) toggle->set_is_on(on);
}

}  // namespace KWO
