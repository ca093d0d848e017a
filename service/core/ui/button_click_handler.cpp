/*
 * Routes a button's click to the derived class's OnButtonClick, wired once on awake.
 */
#include "service/core/ui/button_click_handler.hpp"

#include "engine/core/scene_object.hpp"
#include "service/core/ui/rect_transform_utils.hpp"

namespace KWO {

void ButtonClickHandler::awake() {
  rectTransform = RectTransformUtils::RectOf(*this);
  button = RectTransformUtils::SiblingOf<engine::ui::Button>(*this);
  // The listener holds a Ref and tests it per click, so a click after destruction does nothing.
  if (button) button->on_click().add_listener([self = ref_as<ButtonClickHandler>()] {
    if (self) self->OnButtonClick();
  });
  RectTransformUtils::PrepareControl(*this, center_pivot);
}

}  // namespace KWO
